/*
 * Checks which answers a read cache still holds after writes, late reads and overfilling. Answers
 * go in through Keep together with the generation at which they were read, Forget drops those that
 * a write touches, and Holds looks them up.
 */
#include "backend/database/read_cache.h"

#include <gmock/gmock.h>

namespace Backend {
namespace {

Response Answer(const std::string& body) {
    return {.body = body};
}

bool Holds(const ReadCache& cache, const Path& path) {
    return cache.Find(path, "").has_value();
}

TEST(ReadCache, AWriteForgetsWhatLiesAboveAndBelowIt) {
    const Path written = {"default", "board", "a"};
    const struct {
        Path kept;
        bool forgotten;
    } cases[] = {
        {{"default"}, true},
        {{"default", "board"}, true},
        {{"default", "board", "a"}, true},
        {{"default", "board", "a", "Level"}, true},
        {{"default", "board", "a b"}, false},  // Sorts between "a" and "a/...".
        {{"default", "board", "a b", "x"}, false},
        {{"default", "board", "ab"}, false},
        {{"default", "other"}, false},
        {{"teams", "board", "a"}, false},
    };
    ReadCache cache;
    for (const auto& example : cases) cache.Keep(example.kept, "", cache.Generation(), Answer("x"));
    cache.Forget({written});
    for (const auto& example : cases)
        EXPECT_EQ(Holds(cache, example.kept), !example.forgotten) << Join(example.kept);
}

TEST(ReadCache, AnAnswerReadBeforeAWriteIsNotKept) {
    const Path board = {"default", "board"}, entry = {"default", "board", "a"}, other = {"default", "other"};
    ReadCache cache;
    // The generation is taken before the write, as a slow read would do. The write to "a" changes
    // what "board" contains, so the late answer for "board" is dropped, while "other" lies off its
    // path and is kept.
    const uint64_t before = cache.Generation();
    cache.Forget({entry});
    cache.Keep(board, "", before, Answer("stale"));
    cache.Keep(other, "", before, Answer("untouched"));
    EXPECT_FALSE(Holds(cache, board));
    EXPECT_TRUE(Holds(cache, other));
}

TEST(ReadCache, StaysWithinItsBudget) {
    ReadCache cache(1000);
    // A body of 300 bytes is turned away although the whole budget is 1000, so a single answer may
    // use only a part of it.
    cache.Keep({"default", "huge"}, "", 0, Answer(std::string(300, 'x')));
    EXPECT_FALSE(Holds(cache, {"default", "huge"}));
    // Ten bodies of 200 bytes need 2000, so at most five fit into 1000, fewer if keys count too.
    // The newest has to be among those left.
    for (int i = 0; i < 10; ++i)
        cache.Keep({"default", std::to_string(i)}, "", 0, Answer(std::string(200, 'x')));
    int held = 0;
    for (int i = 0; i < 10; ++i) held += Holds(cache, {"default", std::to_string(i)});
    EXPECT_GT(held, 0);
    EXPECT_LE(held, 5);
    EXPECT_TRUE(Holds(cache, {"default", "9"}));
}

}  // namespace
}  // namespace Backend
