// Parse (text to tree) and write (tree to compact text) speed of our JSON beside two
// well-known peers, on the shared benchmark documents.
//
// Every direction of one document reports the document's own size as bytes processed, so the
// MB/s figures of one row compare the libraries' times directly even though their compact
// outputs differ in length (number formats, escapes).

#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text is held in memory, so reading the file is never part of a measurement.
struct Document {
    std::string name;
    std::string text;
};

std::filesystem::path DataDir() {
    // A variable that is set but empty counts as unset and falls back to the directory compiled
    // in.
    if (const char* dir = std::getenv("BLOCKS_BENCH_DATA"); dir != nullptr && *dir != '\0')
        return dir;
    return BLOCKS_DEFAULT_BENCH_DATA;
}

// A file that cannot be opened is reported and left out, so the list may be shorter than the names
// below, or empty.
std::vector<Document> LoadDocuments(const std::filesystem::path& dir) {
    std::vector<Document> documents;
    for (const char* name : {"canada.json", "citm_catalog.json", "twitter.json"}) {
        // Binary mode keeps the bytes as they are on disk, so text.size() is the size of the file.
        std::ifstream in(dir / name, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "bench_json: %s not found in %s, skipped\n", name,
                         dir.string().c_str());
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The stem drops the extension: canada.json becomes canada, which gives benchmark names
        // such as Parse/canada/Ours.
        documents.push_back({std::filesystem::path(name).stem().string(), text.str()});
    }
    return documents;
}

using KPlugin::Data::Json::JToken;

// Parses once outside the timed loop, so that a document our reader refuses is reported instead
// of ending the whole program.
JToken ParseOursOrSkip(benchmark::State& state, const Document& doc) {
    try {
        JToken tree = JToken::Parse(doc.text);
        // A tree that tests false counts as a refusal too. Both callers test the returned token
        // and leave before their timed loop.
        if (!tree) state.SkipWithError("our reader found no value in the document");
        return tree;
    } catch (const KPlugin::Data::Json::JsonException& error) {
        state.SkipWithError(error.what());
        return {};
    }
}

void OursParse(benchmark::State& state, const Document& doc) {
    if (!ParseOursOrSkip(state, doc)) return;
    for (auto _ : state) {
        // The tree is made and dropped inside the loop, so the time covers its destruction as well
        // as the parse.
        JToken tree = JToken::Parse(doc.text);
        benchmark::DoNotOptimize(tree);
    }
    // A document of 2,000,000 bytes parsed 100 times counts as 200,000,000 bytes, which the
    // library divides by the time taken.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

void OursWrite(benchmark::State& state, const Document& doc) {
    // The tree is parsed once, before the timing starts, so that the loop measures writing alone.
    const JToken tree = ParseOursOrSkip(state, doc);
    if (!tree) return;
    for (auto _ : state) {
        std::string text = tree.ToString();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

void RapidParse(benchmark::State& state, const Document& doc) {
    for (auto _ : state) {
        // A new document for each pass also gives each parse a new allocator, so no pass reuses
        // memory kept by the one before.
        rapidjson::Document dom;
        dom.Parse(doc.text.data(), doc.text.size());
        if (dom.HasParseError()) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("RapidJSON rejected the document");
            return;
        }
        benchmark::DoNotOptimize(dom);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

void RapidWrite(benchmark::State& state, const Document& doc) {
    rapidjson::Document dom;
    dom.Parse(doc.text.data(), doc.text.size());
    if (dom.HasParseError()) {
        state.SkipWithError("RapidJSON rejected the document");
        return;
    }
    for (auto _ : state) {
        // The buffer starts empty in each pass, so its growth is timed, as it is for the libraries
        // that return a new string.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        dom.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

void NlohmannParse(benchmark::State& state, const Document& doc) {
    for (auto _ : state) {
        // The false turns exceptions off, so a document that cannot be parsed comes back as a
        // discarded value to test for. ordered_json keeps object members in document order instead
        // of sorting them by key.
        auto tree = nlohmann::ordered_json::parse(doc.text, nullptr, false);
        if (tree.is_discarded()) {
            state.SkipWithError("nlohmann rejected the document");
            return;
        }
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

void NlohmannWrite(benchmark::State& state, const Document& doc) {
    const auto tree = nlohmann::ordered_json::parse(doc.text, nullptr, false);
    // Tested before the loop, since dumping a discarded value would not write the document.
    if (tree.is_discarded()) {
        state.SkipWithError("nlohmann rejected the document");
        return;
    }
    for (auto _ : state) {
        std::string text = tree.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.text.size()));
}

} // namespace

// Registers the benchmarks at run time, because which ones exist depends on the documents found.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the library's own flags from argv, so anything left besides
    // the program name is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::filesystem::path dir = DataDir();
    // Registered benchmarks keep a reference to their document, so the list outlives them.
    static const std::vector<Document> documents = LoadDocuments(dir);
    // Having no documents is not treated as a failure: the program says so and exits with 0.
    if (documents.empty()) {
        std::fprintf(stderr,
                     "bench_json: no benchmark documents in %s (set BLOCKS_BENCH_DATA); "
                     "nothing to run\n",
                     dir.string().c_str());
        return 0;
    }

    using Fn = void (*)(benchmark::State&, const Document&);
    // One column of the comparison: the first two fields go into the benchmark's name, and fn does
    // the measuring.
    struct Side {
        const char* direction;
        const char* library;
        Fn fn;
    };
    // The rows are grouped by direction, so the libraries to compare stand next to each other in
    // the report. Three documents give 3 x 6 = 18 benchmarks.
    const Side sides[] = {
        {"Parse", "Ours", OursParse},         {"Parse", "RapidJSON", RapidParse},
        {"Parse", "nlohmann", NlohmannParse}, {"Write", "Ours", OursWrite},
        {"Write", "RapidJSON", RapidWrite},   {"Write", "nlohmann", NlohmannWrite},
    };
    for (const Document& doc : documents) {
        for (const Side& side : sides) {
            const std::string name =
                std::string(side.direction) + "/" + doc.name + "/" + side.library;
            // std::cref hands over a reference; without it each registration would hold its own
            // copy of the document's text.
            benchmark::RegisterBenchmark(name.c_str(), side.fn, std::cref(doc))
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
