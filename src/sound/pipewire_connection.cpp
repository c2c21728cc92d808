// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pipewire_connection.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "sound/pipewire_stream.h"

namespace lumivorne {
namespace {

// Only done and error are set; the zeroed members tell PipeWire there is no handler for those
// events.
pw_core_events CoreEvents(void (*done)(void*, std::uint32_t, int),
                          void (*failed)(void*, std::uint32_t, int, int, const char*)) {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.done = done;
    events.error = failed;
    return events;
}

}  // namespace

PipeWireConnection::PipeWireConnection(Lost lost, void* userdata) : lost_(lost), userdata_(userdata) {
    // PipeWire's own start, which SDL's driver may have made already: it may be made again.
    pw_init(nullptr, nullptr);
}

std::shared_ptr<PipeWireConnection> PipeWireConnection::Open(Lost lost, void* userdata, std::string& why) {
    // The shared_ptr is built with new because the constructor is private. shared_from_this in
    // OpenStream relies on this owner.
    std::shared_ptr<PipeWireConnection> self(new PipeWireConnection(lost, userdata));
    self->loop_ = pw_thread_loop_new("lumivorne-sound", nullptr);
    if (self->loop_ == nullptr) {
        why = "PipeWire's loop cannot start";
        // Returning nullptr destroys self, and the destructor releases whatever was made so far.
        return nullptr;
    }
    // What the desktop's volume controls show for us.
    pw_properties* names = pw_properties_new(PW_KEY_APP_NAME, "Lumivorne", PW_KEY_APP_ICON_NAME,
                                             "io.github.lumivorne.Lumivorne", nullptr);
    self->context_ = pw_context_new(pw_thread_loop_get_loop(self->loop_), names, 0);
    if (self->context_ == nullptr || pw_thread_loop_start(self->loop_) < 0) {
        why = "PipeWire's context cannot be made";
        return nullptr;
    }
    // The table is static, so one table serves every connection and outlives every hook that
    // points at it.
    static const pw_core_events events = CoreEvents(Done, Failed);
    // Holding the loop's lock keeps Done and Failed, which run on the loop thread, from firing
    // between the sync and the wait. pw_thread_loop_wait lets go of the lock while it sleeps.
    pw_thread_loop_lock(self->loop_);
    self->core_ = pw_context_connect(self->context_, nullptr, 0);
    if (self->core_ == nullptr) {
        why = std::strerror(errno);
        pw_thread_loop_unlock(self->loop_);
        return nullptr;
    }
    // The listener holds a raw pointer to self; the destructor removes it before disconnecting, so
    // the callbacks never reach a destroyed connection.
    pw_core_add_listener(self->core_, &self->coreListener_, &events, self.get());
    // Connecting only reaches the socket: the server has answered once it returns our greeting.
    self->greeting_ = pw_core_sync(self->core_, PW_ID_CORE, 0);
    while (!self->answered_ && !self->broken_) pw_thread_loop_wait(self->loop_);
    // broken_ is read before unlocking because the loop thread writes it under that lock.
    const bool answered = !self->broken_;
    pw_thread_loop_unlock(self->loop_);
    if (!answered) {
        why = "PipeWire closed the connection";
        return nullptr;
    }
    return self;
}

// Teardown order: resting nodes, then the listener and core under the lock, then the loop thread
// is stopped. Only after that are the context and loop destroyed, so no callback runs against
// them.
PipeWireConnection::~PipeWireConnection() {
    if (loop_ != nullptr) {
        pw_thread_loop_lock(loop_);
        // Clearing the map destroys each resting node while the loop's lock is held, as their
        // destructor requires.
        resting_.clear();
        if (core_ != nullptr) {
            spa_hook_remove(&coreListener_);
            pw_core_disconnect(core_);
        }
        pw_thread_loop_unlock(loop_);
        pw_thread_loop_stop(loop_);
    }
    if (context_ != nullptr) pw_context_destroy(context_);
    if (loop_ != nullptr) pw_thread_loop_destroy(loop_);
}

std::unique_ptr<ServerStream> PipeWireConnection::OpenStream(int sampleRate, ServerStream::Shape shape,
                                                             ServerStream::Fill fill, void* userdata,
                                                             std::string& why) {
    pw_thread_loop_lock(loop_);
    std::unique_ptr<PipeWireNode> node;
    // A resting node of that name is reused as it is; the sampleRate and shape passed now are not
    // applied to it.
    const auto resting = resting_.find(shape.name);
    if (resting != resting_.end()) {
        node = std::move(resting->second);
        resting_.erase(resting);
    } else if (!broken_) {
        node = PipeWireNode::Open(*this, core_, sampleRate, shape, why);
    } else {
        why = "PipeWire closed the connection";
    }
    pw_thread_loop_unlock(loop_);
    if (!node) return nullptr;
    // The stream holds a shared_ptr, so the connection outlives every stream. The node starts
    // paused until the stream's Pause(false).
    return std::make_unique<PipeWireStream>(shared_from_this(), std::move(node), fill, userdata);
}

void PipeWireConnection::Rest(std::unique_ptr<PipeWireNode> node) {
    node->Rest();
    const std::string name = node->Name();
    // A node already resting under this name is replaced and destroyed here, under the lock.
    resting_[name] = std::move(node);
}

void PipeWireConnection::TellLost() {
    // broken_ is set first so that Open's wait loop and any later OpenStream see the loss.
    broken_ = true;
    pw_thread_loop_signal(loop_, false);
    // Open waits until the server has answered; after that a failure is the server's.
    if (answered_ && !std::exchange(told_, true)) lost_(userdata_);
}

void PipeWireConnection::Done(void* self, std::uint32_t id, int seq) {
    auto* connection = static_cast<PipeWireConnection*>(self);
    // Only the reply to the greeting sync made in Open counts; any other done event is ignored.
    if (id != PW_ID_CORE || seq != connection->greeting_) return;
    connection->answered_ = true;
    pw_thread_loop_signal(connection->loop_, false);
}

void PipeWireConnection::Failed(void* self, std::uint32_t id, int, int result, const char*) {
    // An error about one of our objects is that stream's; the connection's own, or a broken pipe,
    // is the server gone.
    if (id == PW_ID_CORE || result == -EPIPE) static_cast<PipeWireConnection*>(self)->TellLost();
}

}  // namespace lumivorne
