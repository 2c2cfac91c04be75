#include "platform/Events.h"

#include <unistd.h>

#include <FL/Fl.H>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "platform/GadgetWidgets.h"

std::string ApplicationTitle;

namespace {

struct HookEntry {
  HookFunction function;
  ObjectRef context;
  int32_t priority;
};

std::map<int32_t, std::vector<HookEntry>>& Chains() {
  static std::map<int32_t, std::vector<HookEntry>> chains;
  return chains;
}

std::deque<std::shared_ptr<TEvent>>& Queue() {
  static std::deque<std::shared_ptr<TEvent>> queue;
  return queue;
}

constexpr int32_t QueuePriority = -10000;

ObjectRef QueueEntry(int32_t, ObjectRef data, ObjectRef) {
  if (auto event = std::dynamic_pointer_cast<TEvent>(data)) Queue().push_back(event);
  return nullptr;
}

}  // namespace

void RegisterHook(int32_t hookId, HookFunction function, ObjectRef context, int32_t priority) {
  auto& chain = Chains()[hookId];
  auto place = chain.begin();
  while (place != chain.end() && place->priority >= priority) ++place;
  chain.insert(place, HookEntry{function, std::move(context), priority});
}

ObjectRef RunHooks(int32_t hookId, ObjectRef data) {
  auto found = Chains().find(hookId);
  if (found == Chains().end()) return data;
  // Walk a copy: an entry may register another one while it runs.
  const std::vector<HookEntry> chain = found->second;
  for (const HookEntry& entry : chain) data = entry.function(hookId, std::move(data), entry.context);
  return data;
}

void EmitEvent(int32_t id, ObjectRef source) {
  auto event = std::make_shared<TEvent>();
  event->id = id;
  event->source = std::move(source);
  event->x = Fl::event_x();
  event->y = Fl::event_y();
  event->modifiers = Fl::event_state();
  RunHooks(EventDispatchHook, event);
  // What the event appended lands before anything else can look.
  LandAppendedText();
}

int32_t BlockForEvent() {
  while (Queue().empty()) {
    LandAppendedText();
    Fl::wait(1e20);
  }
  const int32_t id = Queue().front()->id;
  Queue().pop_front();
  return id;
}

void TerminateProgram() {
  // Nothing is saved or released: the process ends here, and the window goes
  // with it. Flushed first so that no console line written before is lost.
  std::fflush(nullptr);
  _exit(0);
}

std::size_t QueuedEventCount() { return Queue().size(); }

void InitPlatformModules() {
  static bool done = false;
  if (done) return;
  done = true;
  Fl::visual(FL_DOUBLE | FL_RGB);
  Fl::get_system_colors();
  RegisterHook(EventDispatchHook, QueueEntry, nullptr, QueuePriority);
}
