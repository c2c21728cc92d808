// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace lumivorne {

// Looks up an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether the PulseAudio server this process would reach is PipeWire standing in for it
// (pipewire-pulse): then SDL's own PipeWire driver reaches the same sinks at a fraction of the
// processor time, while on a real PulseAudio desktop that also runs PipeWire (for screen
// sharing, say) it could play to nowhere. Asks the kernel which process serves the local socket,
// so it needs neither libpulse nor a round trip to the server. False for a server over the
// network or one this process cannot see, such as from inside a sandbox.
bool PulseServerIsPipeWire(const EnvironmentLookup& environment);

}  // namespace lumivorne
