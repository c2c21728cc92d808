// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_connection.h"

#include <utility>

#include "sound/pulse_stream.h"

namespace lumivorne {

// Open builds the loop, then a context whose property list names us to the desktop's volume
// controls, connects without spawning a server, starts the loop's thread and waits. On any failure
// it returns nullptr with why filled, and the destructor then frees whatever was made.
std::shared_ptr<PulseConnection> PulseConnection::Open(Lost lost, void* userdata, std::string& why) {
    std::shared_ptr<PulseConnection> self(new PulseConnection(lost, userdata));
    self->loop_ = pa_threaded_mainloop_new();
    if (self->loop_ == nullptr) {
        why = "PulseAudio's main loop cannot start";
        return nullptr;
    }
    // What the desktop's volume controls show for us.
    pa_proplist* names = pa_proplist_new();
    pa_proplist_sets(names, PA_PROP_APPLICATION_NAME, "Lumivorne");
    pa_proplist_sets(names, PA_PROP_APPLICATION_ICON_NAME, "io.github.lumivorne.Lumivorne");
    pa_proplist_sets(names, PA_PROP_MEDIA_ROLE, "game");
    self->context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(self->loop_), "Lumivorne", names);
    pa_proplist_free(names);
    if (self->context_ == nullptr) {
        why = "PulseAudio's connection cannot be made";
        return nullptr;
    }
    // The callback is set before connecting, so no state change is missed. Each change wakes the
    // wait below.
    pa_context_set_state_callback(self->context_, Changed, self.get());
    if (pa_context_connect(self->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(self->loop_) < 0) {
        why = pa_strerror(pa_context_errno(self->context_));
        return nullptr;
    }
    pa_threaded_mainloop_lock(self->loop_);
    // pa_threaded_mainloop_wait gives up the lock while it sleeps, so Changed can run on the
    // loop's thread and signal. A failed or terminated state ends the wait with the context's
    // error.
    while (pa_context_get_state(self->context_) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(self->context_))) {
            why = pa_strerror(pa_context_errno(self->context_));
            pa_threaded_mainloop_unlock(self->loop_);
            return nullptr;
        }
        pa_threaded_mainloop_wait(self->loop_);
    }
    // ready_ is set under the lock, so failures Changed sees during Open never reach lost_.
    self->ready_ = true;
    pa_threaded_mainloop_unlock(self->loop_);
    return self;
}

PulseConnection::~PulseConnection() {
    if (loop_ == nullptr) return;
    pa_threaded_mainloop_lock(loop_);
    if (context_ != nullptr) {
        // The callback is cleared first, so the disconnect's own state change does not call
        // TellLost.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    // libpulse requires the lock to be released before the loop is stopped, because stopping joins
    // its thread.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

std::unique_ptr<ServerStream> PulseConnection::OpenStream(int sampleRate, ServerStream::Shape shape,
                                                          ServerStream::Fill fill, void* userdata, std::string& why) {
    // The stream holds this shared pointer, so the loop and context outlive every stream.
    return PulseStream::Open(shared_from_this(), sampleRate, shape, fill, userdata, why);
}

void PulseConnection::TellLost() {
    // Open waits for each change until the connection is ready; after that a failure is the
    // server's.
    if (ready_ && !std::exchange(told_, true)) lost_(userdata_);
}

void PulseConnection::Changed(pa_context* context, void* self) {
    auto* connection = static_cast<PulseConnection*>(self);
    pa_threaded_mainloop_signal(connection->loop_, 0);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) connection->TellLost();
}

}  // namespace lumivorne
