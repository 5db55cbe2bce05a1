// Cost of one post on the message bus, and the heap traffic it causes (there should be none).
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cstdlib>
#include <string>

#include "game/core/MessageTableRegistry.h"
#include "game/core/Messenger.h"

namespace {

using game::Messages;
using game::Messenger;

// The handlers do next to no work, so the time measured is that of the bus. OnText reads the
// text's size, so the argument is used and not just passed along.
struct Observer {
    int calls = 0;
    bool last = false;
    void OnPlain() { ++calls; }
    void OnFlag(bool value) {
        last = value;
        ++calls;
    }
    void OnText(const std::string& text) { calls += static_cast<int>(text.size()); }
};

// Takes the post as a template parameter, so the compiler can inline the lambda and no
// std::function adds a call or an allocation of its own.
template <typename Post>
void RunPosts(benchmark::State& state, Post post) {
    const std::size_t allocationsBefore = bench::HeapAllocations();
    for (auto _ : state)
        post();
    const double posts = static_cast<double>(state.iterations());
    // The growth of the heap counter over the loop, shared out over the posts: 500 allocations in
    // 1000 posts would show as 0.5.
    state.counters["allocs/post"] =
        static_cast<double>(bench::HeapAllocations() - allocationsBefore) / posts;
    // Rate and invert together give seconds per post: a million posts in 0.05 s are 20 million a
    // second, or 50 ns each.
    state.counters["ns/post"] =
        benchmark::Counter(posts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Ten observers of one id, as MONSTER_ACTIVATED or GHOST_VISION have in a full level.
void BM_PostToTenObservers(benchmark::State& state) {
    // The tables outlive this function, which the library may call several times, while the
    // observers sit on its stack. Clearing first drops registrations left by others, and clearing
    // at the end removes the pointers before the array is gone.
    game::MessageTableRegistry::clearAllTables();
    Observer observers[10];
    for (Observer& observer : observers)
        Messenger::addObserver(Messages::MONSTER_ACTIVATED, &observer, &Observer::OnPlain);
    RunPosts(state, [] { Messenger::post(Messages::MONSTER_ACTIVATED); });
    benchmark::DoNotOptimize(observers[0].calls);
    game::MessageTableRegistry::clearAllTables();
}
BENCHMARK(BM_PostToTenObservers);

void BM_PostBoolToTenObservers(benchmark::State& state) {
    game::MessageTableRegistry::clearAllTables();
    Observer observers[10];
    for (Observer& observer : observers)
        Messenger::addObserver(Messages::GHOST_VISION, &observer, &Observer::OnFlag);
    bool on = false;
    RunPosts(state, [&on] {
        // Flips the flag so that successive posts carry different values.
        on = !on;
        Messenger::post(Messages::GHOST_VISION, on);
    });
    benchmark::DoNotOptimize(observers[0].last);
    game::MessageTableRegistry::clearAllTables();
}
BENCHMARK(BM_PostBoolToTenObservers);

// A text held by the poster, as the feedback label's texts are.
void BM_PostTextToTenObservers(benchmark::State& state) {
    game::MessageTableRegistry::clearAllTables();
    Observer observers[10];
    for (Observer& observer : observers)
        Messenger::addObserver(Messages::FEEDBACK_LABEL, &observer, &Observer::OnText);
    // Built once outside the loop, so its own allocation is not counted. At 49 characters it is
    // too long for the usual small-string buffer, so a copy made during a post would show up in
    // allocs/post.
    const std::string text = "The door is locked. Find the key in the basement.";
    RunPosts(state, [&text] { Messenger::post(Messages::FEEDBACK_LABEL, text); });
    benchmark::DoNotOptimize(observers[0].calls);
    game::MessageTableRegistry::clearAllTables();
}
BENCHMARK(BM_PostTextToTenObservers);

void BM_PostUnobserved(benchmark::State& state) {
    // With the tables empty this gives the base cost of a post that reaches nobody, to set against
    // the runs with ten observers.
    game::MessageTableRegistry::clearAllTables();
    RunPosts(state, [] { Messenger::post(Messages::QUIT_APP); });
}
BENCHMARK(BM_PostUnobserved);

}  // namespace
