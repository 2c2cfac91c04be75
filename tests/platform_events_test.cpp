// The hook chains and the event queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Introspect.h"

namespace {

// A context that names its entry and the log every entry writes to.
struct Probe : Object {
  Probe(std::string name, std::vector<std::string>* log, bool passOn) : name(std::move(name)), log(log), passOn(passOn) {}
  std::string name;
  // Borrowed from the test body, so the vector must outlive any run that reaches this entry.
  std::vector<std::string>* log;
  bool passOn;
};

struct Tag : Object {
  explicit Tag(std::string text) : text(std::move(text)) {}
  std::string text;
};

// Logs "name<-what it received" and passes on its data tagged with its name.
ObjectRef LoggingEntry(int32_t, ObjectRef data, ObjectRef context) {
  // The context must be a Probe, as this cast is unchecked. The data may be null or of another
  // type: the checked cast then gives null and the log says "none".
  auto probe = std::static_pointer_cast<Probe>(context);
  auto tag = std::dynamic_pointer_cast<Tag>(data);
  probe->log->push_back(probe->name + "<-" + (tag ? tag->text : "none"));
  if (!probe->passOn) return nullptr;
  return std::make_shared<Tag>(probe->name);
}

constexpr int32_t TestHook = 77;

}  // namespace

TEST(HookChain, RunsInDescendingPriorityLaterEqualsAfterAndHandsOnWhatEachReturned) {
  std::vector<std::string> log;
  auto add = [&](const std::string& name, int32_t priority, bool passOn = true) {
    RegisterHook(TestHook, LoggingEntry, std::make_shared<Probe>(name, &log, passOn), priority);
  };
  // Registered out of priority order, so the expected log cannot come from registration order
  // alone.
  add("low", -5);
  add("high", 10);
  add("zero-first", 0);
  add("zero-second", 0);
  add("top", 10);  // equal to "high": goes after it

  auto result = RunHooks(TestHook, std::make_shared<Tag>("start"));

  // By priority the walk is 10, 10, 0, 0, -5. Each entry returns a tag with its own name, so the
  // text after an arrow names the entry before it; "start" is the tag given to RunHooks.
  EXPECT_EQ(log, (std::vector<std::string>{"high<-start", "top<-high", "zero-first<-top", "zero-second<-zero-first",
                                           "low<-zero-second"}));
  // The chain's result is what its last entry returned, here the tag made by "low".
  ASSERT_TRUE(std::dynamic_pointer_cast<Tag>(result));
  EXPECT_EQ(std::dynamic_pointer_cast<Tag>(result)->text, "low");
}

TEST(HookChain, AnEntryThatReturnsNothingPassesNothingOnButTheWalkGoesOn) {
  std::vector<std::string> log;
  RegisterHook(TestHook, LoggingEntry, std::make_shared<Probe>("swallow", &log, false), 1);
  RegisterHook(TestHook, LoggingEntry, std::make_shared<Probe>("after", &log, true), 0);
  RunHooks(TestHook, std::make_shared<Tag>("start"));
  EXPECT_EQ(log, (std::vector<std::string>{"swallow<-start", "after<-none"}));
}

TEST(EventQueue, KeepsWhatReachesItAndBlockForEventGivesTheOldestFirst) {
  InitPlatformModules();
  EmitEvent(GadgetAction, nullptr);
  EmitEvent(WindowClose, nullptr);
  // ASSERT stops the test before the BlockForEvent calls unless both events are queued.
  ASSERT_EQ(QueuedEventCount(), 2u);
  EXPECT_EQ(BlockForEvent(), GadgetAction);
  EXPECT_EQ(BlockForEvent(), WindowClose);
  EXPECT_EQ(QueuedEventCount(), 0u);
}

TEST(EventQueue, ReceivesNothingBehindAnEntryThatReturnsNothing) {
  InitPlatformModules();
  std::vector<std::string> log;
  RegisterHook(EventDispatchHook, LoggingEntry, std::make_shared<Probe>("game", &log, false), 0);
  EmitEvent(GadgetAction, nullptr);
  // The event did reach the chain, so the empty queue below comes from the null that the entry
  // returned.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(QueuedEventCount(), 0u);
}
