#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace KPlugin {

// Runs an asynchronous step per item, strictly one after another, then a completion callback.
class AsyncExt {
public:
    using Next = std::function<void()>;
    template <typename T>
    using Step = std::function<void(T item, Next next)>;
    using Callback = std::function<void()>;

    // One run over one sequence. `ite` is the single position every continuation advances, so
    // a continuation called twice skips an item, and past the end each call runs `cb` again.
    // Continuations share ownership of the loop: it lives as long as any of them, however late
    // a step calls one.
    template <typename T, typename Range>
    class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T, Range>> {
    public:
        AsyncLoop(Range list, Step<T> block, Callback cb)
            : list_(std::move(list)), block_(std::move(block)), cb_(std::move(cb)) {}

        void ForEach() {
            // The continuation running this may be destroyed by the step it starts.
            auto keep = this->shared_from_this();
            if (!ite) {
                // Taken only now, so that not even the first item is read before the run
                // reaches it.
                ite = std::ranges::begin(list_);
            } else if (*ite != std::ranges::end(list_)) {
                ++*ite;
            }
            if (*ite == std::ranges::end(list_)) {
                if (cb_) cb_();
                return;
            }
            T item = **ite;
            block_(std::move(item), [loop = std::move(keep)] { loop->ForEach(); });
        }

        std::optional<std::ranges::iterator_t<Range>> ite;

    private:
        Range list_;
        Step<T> block_;
        Callback cb_;
    };

    // `list` is held by the run (pass std::views::all(container) to read a container in place;
    // it must then outlive the run). Returns once the first step has returned, or after `cb`
    // for an empty sequence. Exceptions from a step or from `cb` reach whoever called the
    // continuation that ran them; the run does not resume on its own.
    template <typename T, std::ranges::input_range Range = std::vector<T>>
    static void ForEachAsync(Range list, Step<T> block, Callback cb) {
        auto loop =
            std::make_shared<AsyncLoop<T, Range>>(std::move(list), std::move(block), std::move(cb));
        loop->ForEach();
    }
};

} // namespace KPlugin
