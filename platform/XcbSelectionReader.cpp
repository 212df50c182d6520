#include "platform/XcbSelectionReader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

#include "platform/PasswordManagerMark.h"

namespace vocablix {
namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The atoms the reader uses. Each answer goes into a property of its own,
// taken in turn from a few, so that a late answer to an abandoned request is
// never taken for the answer to the current one.
struct Atoms {
    xcb_atom_t clipboard, targets, incr, utf8String, string, text, compoundText, passwordManagerHint;
    xcb_atom_t properties[4];
};

std::optional<Atoms> InternAtoms(xcb_connection_t* c) {
    const char* names[] = {"CLIPBOARD",
                           "TARGETS",
                           "INCR",
                           "UTF8_STRING",
                           "STRING",
                           "TEXT",
                           "COMPOUND_TEXT",
                           kPasswordManagerHint.data(),
                           "VOCABLIX_CLIPBOARD_0",
                           "VOCABLIX_CLIPBOARD_1",
                           "VOCABLIX_CLIPBOARD_2",
                           "VOCABLIX_CLIPBOARD_3"};
    constexpr std::size_t kCount = std::size(names);
    xcb_intern_atom_cookie_t cookies[kCount];
    for (std::size_t i = 0; i < kCount; ++i) {
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    }
    xcb_atom_t atoms[kCount];
    bool complete = true;
    for (std::size_t i = 0; i < kCount; ++i) {
        auto reply = Owned(xcb_intern_atom_reply(c, cookies[i], nullptr));
        complete = complete && reply;
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    if (!complete) return std::nullopt;
    return Atoms{atoms[0], atoms[1], atoms[2], atoms[3],  atoms[4],
                 atoms[5], atoms[6], atoms[7], {atoms[8], atoms[9], atoms[10], atoms[11]}};
}

}  // namespace

struct XcbSelectionReader::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = XCB_NONE;  // the requestor: unmapped, takes the answers
    uint8_t ownerChangeEvent = 0;    // XFixes' selection-notify event code
    Atoms atoms{};
    int wakeFd = -1;
    std::atomic<bool> stopping{false};
    Report report;
    std::thread thread;

    // The request under way to the current owner.
    struct Request {
        xcb_timestamp_t time;
        xcb_atom_t target;
        xcb_atom_t property;
        std::deque<xcb_atom_t> textTargets;  // still to try, best first
        bool textListed = false;             // the owner listed a text target
        bool secret = false;                 // the owner listed the password manager's mark
        bool incremental = false;            // the text comes in parts (INCR)
        xcb_atom_t type = XCB_ATOM_NONE;     // the type of the text's parts
        std::string bytes;
        Clock::time_point deadline;
    };
    std::optional<Request> request;
    unsigned requestCount = 0;

    ~Connection() {
        if (wakeFd >= 0) close(wakeFd);
        if (c) xcb_disconnect(c);
    }

    void Run();
    void Handle(const xcb_generic_event_t* event);
    void OnOwnerChange(const xcb_xfixes_selection_notify_event_t& event);
    void OnSelectionNotify(const xcb_selection_notify_event_t& event);
    void OnPropertyNotify(const xcb_property_notify_event_t& event);
    void Ask(xcb_window_t owner, xcb_timestamp_t time);
    void Convert(xcb_atom_t target);
    void TryNextTextTarget();
    void Finish(SelectionContent content);
    ReplyPtr<xcb_get_property_reply_t> TakeProperty(xcb_atom_t property);
};

std::unique_ptr<XcbSelectionReader> XcbSelectionReader::Start(Report report) {
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x->c)) return nullptr;

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x->c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) return nullptr;
    // XFixes answers only clients that said which version they speak.
    auto version = Owned(xcb_xfixes_query_version_reply(
        x->c, xcb_xfixes_query_version(x->c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
    if (!version) return nullptr;
    x->ownerChangeEvent = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);

    const std::optional<Atoms> atoms = InternAtoms(x->c);
    if (!atoms) return nullptr;
    x->atoms = *atoms;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->c));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    x->window = xcb_generate_id(x->c);
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;  // the parts of a text in INCR
    xcb_create_window(x->c, XCB_COPY_FROM_PARENT, x->window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    xcb_xfixes_select_selection_input(x->c, x->window, x->atoms.clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    x->wakeFd = eventfd(0, EFD_CLOEXEC);
    if (x->wakeFd < 0) return nullptr;

    x->report = std::move(report);
    x->thread = std::thread([connection = x.get()] { connection->Run(); });
    return std::unique_ptr<XcbSelectionReader>(new XcbSelectionReader(std::move(x)));
}

XcbSelectionReader::XcbSelectionReader(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

XcbSelectionReader::~XcbSelectionReader() {
    x_->stopping = true;
    const uint64_t one = 1;
    if (write(x_->wakeFd, &one, sizeof one) < 0) {
        // cannot happen with an eventfd below its limit; the thread still
        // sees stopping at its next event or time-out
    }
    x_->thread.join();
}

void XcbSelectionReader::Connection::Run() {
    auto owner = Owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atoms.clipboard), nullptr));
    Ask(owner ? owner->owner : XCB_NONE, XCB_CURRENT_TIME);

    while (!stopping) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            Handle(event);
            std::free(event);
        }
        if (xcb_connection_has_error(c)) {
            request.reset();
            report({SelectionContent::Kind::NoText, {}, {}});  // the X server is gone
            return;
        }
        xcb_flush(c);

        int timeoutMs = -1;
        if (request) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(request->deadline - Clock::now());
            timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        poll(fds, 2, timeoutMs);
        if (request && Clock::now() >= request->deadline) {
            request.reset();  // not asked again until the clipboard has a new owner
            report({SelectionContent::Kind::Silent, {}, {}});
        }
    }
}

void XcbSelectionReader::Connection::Handle(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_SELECTION_NOTIFY) {
        OnSelectionNotify(*reinterpret_cast<const xcb_selection_notify_event_t*>(event));
    } else if (type == XCB_PROPERTY_NOTIFY) {
        OnPropertyNotify(*reinterpret_cast<const xcb_property_notify_event_t*>(event));
    } else if (type == ownerChangeEvent) {
        OnOwnerChange(*reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event));
    }
}

void XcbSelectionReader::Connection::OnOwnerChange(const xcb_xfixes_selection_notify_event_t& event) {
    if (event.selection != atoms.clipboard) return;
    const bool newOwner = event.subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
    Ask(newOwner ? event.owner : XCB_NONE, event.selection_timestamp);
}

// Starts over with a new owner: first the list of what it offers.
void XcbSelectionReader::Connection::Ask(xcb_window_t owner, xcb_timestamp_t time) {
    request.reset();
    if (owner == XCB_NONE) {
        report({SelectionContent::Kind::NoText, {}, {}});
        return;
    }
    report({SelectionContent::Kind::Asking, {}, {}});
    request.emplace();
    request->time = time;
    Convert(atoms.targets);
}

void XcbSelectionReader::Connection::Convert(xcb_atom_t target) {
    request->target = target;
    request->property = atoms.properties[requestCount++ % std::size(atoms.properties)];
    request->deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    xcb_convert_selection(c, window, atoms.clipboard, target, request->property, request->time);
}

void XcbSelectionReader::Connection::TryNextTextTarget() {
    if (!request->textTargets.empty()) {
        const xcb_atom_t next = request->textTargets.front();
        request->textTargets.pop_front();
        Convert(next);
    } else if (request->textListed) {
        Finish({SelectionContent::Kind::Text, {}, {}});  // text announced, no data supplied
    } else {
        Finish({SelectionContent::Kind::NoText, {}, {}});
    }
}

void XcbSelectionReader::Connection::OnSelectionNotify(const xcb_selection_notify_event_t& event) {
    if (!request || event.requestor != window || event.selection != atoms.clipboard ||
        event.target != request->target) {
        return;
    }
    if (event.property == XCB_NONE) {  // refused
        if (request->target == atoms.targets) {
            // An owner that lists nothing may still give text when asked.
            request->textTargets = {atoms.utf8String, atoms.string};
        }
        TryNextTextTarget();
        return;
    }
    if (event.property != request->property) return;  // the answer to an abandoned request

    auto reply = TakeProperty(event.property);
    if (!reply) {
        TryNextTextTarget();
        return;
    }
    if (reply->type == atoms.incr) {
        // Deleting the property asked the owner for the first part.
        request->incremental = true;
        request->deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
        return;
    }
    if (request->target == atoms.targets) {
        const auto* offered = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = reply->format == 32 ? xcb_get_property_value_length(reply.get()) / 4 : 0;
        const auto offers = [&](xcb_atom_t target) {
            return std::find(offered, offered + count, target) != offered + count;
        };
        request->textTargets.clear();
        for (xcb_atom_t target : {atoms.utf8String, atoms.string, atoms.text}) {
            if (offers(target)) request->textTargets.push_back(target);
        }
        request->textListed = !request->textTargets.empty();
        request->secret = offers(atoms.passwordManagerHint);
        TryNextTextTarget();
        return;
    }
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    request->type = reply->type;
    request->bytes.assign(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    Finish({SelectionContent::Kind::Text, std::move(request->bytes), {}});
}

void XcbSelectionReader::Connection::OnPropertyNotify(const xcb_property_notify_event_t& event) {
    if (!request || !request->incremental || event.window != window || event.atom != request->property ||
        event.state != XCB_PROPERTY_NEW_VALUE) {
        return;
    }
    auto reply = TakeProperty(event.atom);
    const int length = reply ? xcb_get_property_value_length(reply.get()) : 0;
    if (length == 0) {  // the empty part ends the text
        Finish({SelectionContent::Kind::Text, std::move(request->bytes), {}});
        return;
    }
    request->type = reply->type;
    request->bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          static_cast<std::size_t>(length));
    request->deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
}

void XcbSelectionReader::Connection::Finish(SelectionContent content) {
    // Only UTF8_STRING is UTF-8; STRING is Latin-1, and so is the text part
    // of a COMPOUND_TEXT without escapes, the best this reader makes of it.
    const bool latin1 = request->type == atoms.string || request->type == atoms.compoundText;
    content.encoding = latin1 ? SelectionContent::Encoding::Latin1 : SelectionContent::Encoding::Utf8;
    content.secret = request->secret;
    request.reset();
    report(std::move(content));
}

// Reads a whole property and deletes it, as the owner expects.
ReplyPtr<xcb_get_property_reply_t> XcbSelectionReader::Connection::TakeProperty(xcb_atom_t property) {
    return Owned(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4), nullptr));
}

}  // namespace vocablix
