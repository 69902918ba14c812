/*
 * Merges several listens into one event stream. Opening and later appends both go through Take,
 * which moves a listen's events to the shared stream under its index; End puts a last event in the
 * place of a listen and ends the shared stream with the last one. The pointer handed out shares
 * ownership with the Shared object, so the listens last as long as a caller keeps the stream.
 */
#include "backend/database/shared_stream.h"

#include <fmt/format.h>

#include "backend/base/value.h"

namespace Backend {
namespace {

struct Shared {
    EventStream stream;
    std::vector<std::shared_ptr<EventStream>> listens;  // Null once ended.
    size_t open = 0;

    void Take(size_t index);
    void End(size_t index, const Response& answer);
};

std::string Tagged(size_t index, std::string_view event) {
    return fmt::format("listen: {}\n{}", index, event);
}

// The listen's events, each tagged; and its end, once it has ended.
void Shared::Take(size_t index) {
    EventStream& listen = *listens[index];
    const std::string events = std::exchange(listen.unsent, {});
    // With "a\n\nb\n\n" the end is 1, then 4, so both pieces keep their blank line.
    for (size_t start = 0, end; (end = events.find("\n\n", start)) != std::string::npos; start = end + 2) {
        stream.unsent += Tagged(index, std::string_view(events).substr(start, end + 2 - start));
    }
    if (listen.ended) End(index, {});
}

void Shared::End(size_t index, const Response& answer) {
    const Value end = {{"status", static_cast<int>(answer.status)}, {"body", answer.body}};
    stream.unsent += Tagged(index, fmt::format("event: end\ndata: {}\n\n", end.dump()));
    listens[index] = nullptr;
    stream.ended = --open == 0;
}

}  // namespace

std::shared_ptr<EventStream> ListenTogether(const Request& request, const OpenListen& open) {
    const Value targets = ParseValue(request.body);
    const bool isList = targets.is_array() && !targets.empty() && targets.size() <= kMostSharedListens &&
                        std::ranges::all_of(targets, [](const Value& target) {
                            return target.is_string() && target.get<std::string>().starts_with('/');
                        });
    if (!isList) {
        throw Refusal(Status::BadRequest,
                      fmt::format("The body must list 1 to {} targets to listen to", kMostSharedListens));
    }
    const auto shared = std::make_shared<Shared>();
    // Counted in full before the first listen opens; otherwise a refused first target would bring
    // the count to 0 and end the stream early.
    shared->open = targets.size();
    // The listens live as long as the shared stream; what a listen appends is passed on at once.
    const std::shared_ptr<EventStream> stream(shared, &shared->stream);
    for (size_t index = 0; index < targets.size(); ++index) {
        Response refusal;
        const Request one{.target = targets[index].get<std::string>(),
                          .authorization = request.authorization};
        auto listen = open(one, refusal);
        // A refused listen takes its place too, as null, so that an index here stays the index of
        // the target.
        shared->listens.push_back(listen);
        if (!listen) {
            shared->End(index, refusal);
            continue;
        }
        // May already end the listen and clear its entry; the local pointer keeps it alive for the
        // lines below.
        shared->Take(index);
        // Weak, since the shared stream owns the listen: a strong pointer in its callback would
        // keep both alive forever.
        listen->onAppended = [weak = std::weak_ptr(shared), index] {
            const auto alive = weak.lock();
            if (!alive || !alive->listens[index]) return;
            alive->Take(index);
            if (alive->stream.onAppended) alive->stream.onAppended();
        };
    }
    return stream;
}

}  // namespace Backend
