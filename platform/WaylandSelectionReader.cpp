#include "platform/WaylandSelectionReader.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "ext-data-control-v1-client.h"
#include "platform/PasswordManagerMark.h"
#include "wlr-data-control-unstable-v1-client.h"

namespace vocablix {
namespace {

using Clock = std::chrono::steady_clock;

// The two protocols have the same messages under different names. Each set
// of names is gathered into a struct here, so that one session template
// serves both.
#define VOCABLIX_DATA_CONTROL_NAMES(Names, prefix)                                                                   \
    struct Names {                                                                                                   \
        using Manager = prefix##_manager_v1;                                                                         \
        using Device = prefix##_device_v1;                                                                           \
        using Source = prefix##_source_v1;                                                                           \
        using Offer = prefix##_offer_v1;                                                                             \
        using DeviceListener = prefix##_device_v1_listener;                                                          \
        using SourceListener = prefix##_source_v1_listener;                                                          \
        using OfferListener = prefix##_offer_v1_listener;                                                            \
        static constexpr std::string_view kManager = #prefix "_manager_v1";                                          \
        static const wl_interface* Interface() { return &prefix##_manager_v1_interface; }                            \
        static Device* GetDevice(Manager* m, wl_seat* seat) { return prefix##_manager_v1_get_data_device(m, seat); } \
        static Source* CreateSource(Manager* m) { return prefix##_manager_v1_create_data_source(m); }                \
        static void Listen(Device* d, const DeviceListener* l, void* data) {                                         \
            prefix##_device_v1_add_listener(d, l, data);                                                             \
        }                                                                                                            \
        static void Listen(Source* s, const SourceListener* l, void* data) {                                         \
            prefix##_source_v1_add_listener(s, l, data);                                                             \
        }                                                                                                            \
        static void Listen(Offer* o, const OfferListener* l, void* data) {                                           \
            prefix##_offer_v1_add_listener(o, l, data);                                                              \
        }                                                                                                            \
        static void Receive(Offer* o, const char* type, int fd) { prefix##_offer_v1_receive(o, type, fd); }          \
        static void AddType(Source* s, const char* type) { prefix##_source_v1_offer(s, type); }                      \
        static void SetSelection(Device* d, Source* s) { prefix##_device_v1_set_selection(d, s); }                   \
        static void Destroy(Manager* m) { prefix##_manager_v1_destroy(m); }                                          \
        static void Destroy(Device* d) { prefix##_device_v1_destroy(d); }                                            \
        static void Destroy(Source* s) { prefix##_source_v1_destroy(s); }                                            \
        static void Destroy(Offer* o) { prefix##_offer_v1_destroy(o); }                                              \
    };
VOCABLIX_DATA_CONTROL_NAMES(ExtDataControl, ext_data_control)
VOCABLIX_DATA_CONTROL_NAMES(WlrDataControl, zwlr_data_control)
#undef VOCABLIX_DATA_CONTROL_NAMES

// The globals the reader needs, as the registry lists them.
struct Globals {
    struct Global {
        uint32_t name = 0;
        uint32_t version = 0;
    };
    std::optional<Global> seat, ext, wlr;

    static void OnGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
        auto& globals = *static_cast<Globals*>(data);
        const std::string_view offered = interface;
        if (offered == wl_seat_interface.name && !globals.seat) globals.seat = Global{name, version};
        if (offered == ExtDataControl::kManager) globals.ext = Global{name, version};
        if (offered == WlrDataControl::kManager) globals.wlr = Global{name, version};
    }
    static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener kListener = {OnGlobal, OnGlobalRemove};
};

SelectionContent::Encoding EncodingOf(std::string_view type) {
    return type == "STRING" || type == "TEXT" ? SelectionContent::Encoding::Latin1 : SelectionContent::Encoding::Utf8;
}

}  // namespace

// The connection, its thread and what does not depend on the protocol: the
// loop, the pipe the current text comes through, and the pipes our own text
// goes out through.
struct WaylandSelectionReader::Session {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    int wakeFd = -1;
    std::atomic<bool> stopping{false};
    Report report;
    std::thread thread;

    std::mutex pendingMutex;  // held only to hand over a text to set
    std::optional<std::string> pendingText;

    // The text of the current selection, on its way in.
    struct Incoming {
        int fd;
        SelectionContent::Encoding encoding;
        bool secret;
        std::string bytes;
        Clock::time_point deadline;
    };
    std::optional<Incoming> incoming;
    // Our own text, on its way out to a reader.
    struct Outgoing {
        int fd;
        std::shared_ptr<const std::string> text;
        std::size_t written = 0;
    };
    std::vector<Outgoing> outgoing;

    virtual ~Session() {
        EndIncoming();
        for (const Outgoing& out : outgoing) close(out.fd);
        if (wakeFd >= 0) close(wakeFd);
        if (seat) wl_seat_destroy(seat);
        if (registry) wl_registry_destroy(registry);
        if (display) wl_display_disconnect(display);
    }
    virtual std::string_view Protocol() const = 0;
    virtual void Follow() = 0;                 // asks for the seat's selections
    virtual void Offer(std::string utf8) = 0;  // makes this text the selection

    void Run();
    // Wakes the thread to look at stopping and pendingText.
    void Wake() {
        const uint64_t one = 1;
        if (write(wakeFd, &one, sizeof one) < 0) {
            // cannot happen with an eventfd below its limit
        }
    }
    bool DispatchQueued();
    void TakePendingText();
    void Receive(int fd, SelectionContent::Encoding encoding, bool secret) {
        incoming = Incoming{fd, encoding, secret, {}, Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs)};
    }
    void ReadIncoming();
    void EndIncoming() {
        if (incoming) close(incoming->fd);
        incoming.reset();
    }
    void Send(int fd, std::shared_ptr<const std::string> text) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        outgoing.push_back({fd, std::move(text)});
    }
    void WriteOutgoing(int fd);
};

namespace {

template <typename P>
struct DataControlSession final : WaylandSelectionReader::Session {
    typename P::Manager* manager = nullptr;
    typename P::Device* device = nullptr;
    typename P::Offer* selection = nullptr;                        // the clipboard's offer
    typename P::Offer* primary = nullptr;                          // the primary selection's, only to be destroyed
    std::map<typename P::Offer*, std::vector<std::string>> types;  // what each live offer offers
    typename P::Source* source = nullptr;                          // our own text, while it is the selection
    std::shared_ptr<const std::string> sourceText;

    ~DataControlSession() override { Forget(); }
    std::string_view Protocol() const override { return P::kManager; }

    void Follow() override {
        device = P::GetDevice(manager, seat);
        P::Listen(device, &kDeviceListener, this);
    }

    // Drops the protocol's objects.
    void Forget() {
        EndIncoming();
        if (source) P::Destroy(source);
        source = nullptr;
        for (auto& [offer, offered] : types) P::Destroy(offer);
        types.clear();
        selection = primary = nullptr;
        if (device) P::Destroy(device);
        device = nullptr;
        if (manager) P::Destroy(manager);
        manager = nullptr;
    }

    void Drop(typename P::Offer* offer) {
        if (!offer) return;
        P::Destroy(offer);
        types.erase(offer);
    }

    // A new selection: its text is asked for once, in the best type offered.
    void Ask(typename P::Offer* offer) {
        EndIncoming();
        if (!offer) {
            report({SelectionContent::Kind::NoText, {}, {}});
            return;
        }
        report({SelectionContent::Kind::Asking, {}, {}});
        const std::vector<std::string>& offered = types[offer];
        const auto offers = [&](std::string_view type) {
            return std::find(offered.begin(), offered.end(), type) != offered.end();
        };
        for (std::string_view type : WaylandSelectionReader::kTextTypes) {
            if (!offers(type)) continue;
            // Only our end waits on nothing: the source gets a plain
            // blocking descriptor, as every source expects.
            int fds[2];
            if (pipe2(fds, O_CLOEXEC) != 0 || fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0) {
                report({SelectionContent::Kind::Silent, {}, {}});
                return;
            }
            P::Receive(offer, type.data(), fds[1]);  // the request carries a copy of the descriptor
            close(fds[1]);
            Receive(fds[0], EncodingOf(type), offers(kPasswordManagerHint));
            return;
        }
        report({SelectionContent::Kind::NoText, {}, {}});
    }

    void Offer(std::string utf8) override {
        if (!device) return;
        if (source) P::Destroy(source);
        source = P::CreateSource(manager);
        P::Listen(source, &kSourceListener, this);
        for (std::string_view type : std::span<const std::string_view>(WaylandSelectionReader::kTextTypes).first(3))
            P::AddType(source, type.data());  // the UTF-8 ones
        sourceText = std::make_shared<const std::string>(std::move(utf8));
        P::SetSelection(device, source);
    }

    static DataControlSession& Of(void* data) { return *static_cast<DataControlSession*>(data); }

    static constexpr typename P::OfferListener kOfferListener = {
        [](void* data, typename P::Offer* offer, const char* type) { Of(data).types[offer].emplace_back(type); },
    };
    static constexpr typename P::SourceListener kSourceListener = {
        [](void* data, typename P::Source* from, const char*, int32_t fd) {  // send
            DataControlSession& s = Of(data);
            if (from == s.source) {
                s.Send(fd, s.sourceText);
            } else {
                close(fd);
            }
        },
        [](void* data, typename P::Source* from) {  // cancelled: another selection replaced ours
            DataControlSession& s = Of(data);
            P::Destroy(from);
            if (from == s.source) {
                s.source = nullptr;
                s.sourceText.reset();
            }
        },
    };
    static constexpr typename P::DeviceListener kDeviceListener = {
        [](void* data, typename P::Device*, typename P::Offer* offer) {  // data_offer
            Of(data).types[offer];
            P::Listen(offer, &kOfferListener, data);
        },
        [](void* data, typename P::Device*, typename P::Offer* offer) {  // selection
            DataControlSession& s = Of(data);
            if (s.selection != offer) s.Drop(s.selection);
            s.selection = offer;
            s.Ask(offer);
        },
        [](void* data, typename P::Device*) {  // finished: the seat is gone
            DataControlSession& s = Of(data);
            s.Drop(s.selection);
            s.Drop(s.primary);
            s.selection = s.primary = nullptr;
            P::Destroy(s.device);
            s.device = nullptr;
            s.EndIncoming();
            s.report({SelectionContent::Kind::NoText, {}, {}});
        },
        [](void* data, typename P::Device*, typename P::Offer* offer) {  // primary_selection
            DataControlSession& s = Of(data);
            if (s.primary != offer) s.Drop(s.primary);
            s.primary = offer;
        },
    };
};

template <typename P>
std::unique_ptr<WaylandSelectionReader::Session> Bind(wl_registry* registry, const Globals::Global& global) {
    auto session = std::make_unique<DataControlSession<P>>();
    // Version 1 has all the reader uses; a higher one only adds the primary selection.
    session->manager = static_cast<typename P::Manager*>(
        wl_registry_bind(registry, global.name, P::Interface(), std::min<uint32_t>(global.version, 2)));
    return session;
}

}  // namespace

std::unique_ptr<WaylandSelectionReader> WaylandSelectionReader::Start(Report report) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Globals::kListener, &globals);
    std::unique_ptr<Session> session;
    if (wl_display_roundtrip(display) >= 0 && globals.seat) {
        if (globals.ext) {
            session = Bind<ExtDataControl>(registry, *globals.ext);
        } else if (globals.wlr) {
            session = Bind<WlrDataControl>(registry, *globals.wlr);
        }
    }
    if (!session) {
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return nullptr;
    }
    session->display = display;
    session->registry = registry;
    session->seat = static_cast<wl_seat*>(wl_registry_bind(registry, globals.seat->name, &wl_seat_interface, 1));
    session->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (session->wakeFd < 0) return nullptr;
    session->report = std::move(report);
    session->Follow();
    session->thread = std::thread([s = session.get()] { s->Run(); });
    return std::unique_ptr<WaylandSelectionReader>(new WaylandSelectionReader(std::move(session)));
}

WaylandSelectionReader::WaylandSelectionReader(std::unique_ptr<Session> session) : session_(std::move(session)) {}

WaylandSelectionReader::~WaylandSelectionReader() {
    session_->stopping = true;
    session_->Wake();
    session_->thread.join();
}

std::string_view WaylandSelectionReader::Protocol() const { return session_->Protocol(); }

void WaylandSelectionReader::SetText(std::string utf8) {
    {
        const std::lock_guard lock(session_->pendingMutex);
        session_->pendingText = std::move(utf8);
    }
    session_->Wake();
}

// Dispatches the events already read; false once the connection has failed.
bool WaylandSelectionReader::Session::DispatchQueued() {
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) return false;
    }
    return true;
}

void WaylandSelectionReader::Session::Run() {
    // A reader that closes its end before our text is written would end the
    // program with SIGPIPE; on this thread the write fails with EPIPE instead.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

    while (!stopping) {
        if (!DispatchQueued()) break;
        wl_display_flush(display);

        std::vector<pollfd> fds = {{wl_display_get_fd(display), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        int timeoutMs = -1;
        if (incoming) {
            fds.push_back({incoming->fd, POLLIN, 0});
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(incoming->deadline - Clock::now());
            timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
        for (const Outgoing& out : outgoing) fds.push_back({out.fd, POLLOUT, 0});
        poll(fds.data(), fds.size(), timeoutMs);

        if (fds[0].revents & POLLIN) {
            if (wl_display_read_events(display) < 0) break;
        } else {
            wl_display_cancel_read(display);
        }
        if (wl_display_dispatch_pending(display) < 0) break;
        if (fds[1].revents & POLLIN) TakePendingText();
        // Events may have replaced the pipes polled; a stale readiness only
        // costs a read or write that would block, which returns at once.
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (fds[i].revents == 0) continue;
            if (incoming && fds[i].fd == incoming->fd) {
                ReadIncoming();
            } else {
                WriteOutgoing(fds[i].fd);
            }
        }
        if (incoming && Clock::now() >= incoming->deadline) {
            EndIncoming();  // not asked again until the next selection
            report({SelectionContent::Kind::Silent, {}, {}});
        }
    }
    if (!stopping) {  // the compositor is gone
        EndIncoming();
        report({SelectionContent::Kind::NoText, {}, {}});
    }
}

void WaylandSelectionReader::Session::TakePendingText() {
    uint64_t count;
    if (read(wakeFd, &count, sizeof count) < 0) {
        // nothing was pending
    }
    std::optional<std::string> text;
    {
        const std::lock_guard lock(pendingMutex);
        text.swap(pendingText);
    }
    if (text) Offer(std::move(*text));
}

void WaylandSelectionReader::Session::ReadIncoming() {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(incoming->fd, buffer, sizeof buffer);
        if (got > 0) {
            incoming->bytes.append(buffer, static_cast<std::size_t>(got));
            // Like each part of a long X selection, each piece restarts the time-out.
            incoming->deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // The end of the text (or a broken pipe, which ends it as far as it came).
        SelectionContent content{SelectionContent::Kind::Text, std::move(incoming->bytes), incoming->encoding,
                                 incoming->secret};
        EndIncoming();
        report(std::move(content));
        return;
    }
}

void WaylandSelectionReader::Session::WriteOutgoing(int fd) {
    const auto out = std::find_if(outgoing.begin(), outgoing.end(), [fd](const Outgoing& o) { return o.fd == fd; });
    if (out == outgoing.end()) return;
    while (out->written < out->text->size()) {
        const ssize_t put = write(fd, out->text->data() + out->written, out->text->size() - out->written);
        if (put < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (put <= 0) break;  // the reader has gone
        out->written += static_cast<std::size_t>(put);
    }
    close(fd);
    outgoing.erase(out);
}

}  // namespace vocablix
