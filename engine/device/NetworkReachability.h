/*
 * Distinguishes no network, carrier data and local network; NotReachable is zero.
 */
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

} // namespace engine
