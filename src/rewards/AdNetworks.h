#pragma once

/// The two ad networks, as priorities name them.
enum class AdNetworks { NetworkA = 0, NetworkB = 1 };
