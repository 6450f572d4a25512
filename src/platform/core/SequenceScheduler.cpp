#include "platform/core/SequenceScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Line(std::string("fatal: a timed sequence threw: ") + e.what());
  } catch (...) {
    Log::Line("fatal: a timed sequence threw");
  }
  std::terminate();
}

namespace detail {
double GameTimeNow() {
  return Time::time();
}
double RealTimeNow() {
  return Time::realtimeSinceStartup();
}
uint64_t FrameNow() {
  return uint64_t(Time::frameCount());
}
}  // namespace detail

SequenceScheduler::~SequenceScheduler() {
  Clear();
}

SequenceHandle SequenceScheduler::Start(Behaviour* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  uint64_t id = nextId_++;
  entries_.push_back({id, owner, h});
  // The new entry runs at once up to its first wait; the vector may grow meanwhile, so look it
  // up by id afterwards.
  Entry copy = entries_.back();
  bool alive = Step(copy);
  if (Entry* e = FindEntry(id)) {
    if (!alive) e->stopped = true;
  }
  Sweep();
  return IsRunning({id}) ? SequenceHandle{id} : SequenceHandle{};
}

SequenceScheduler::Entry* SequenceScheduler::FindEntry(uint64_t id) {
  for (Entry& e : entries_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

bool SequenceScheduler::Step(Entry& entry) {
  // Mark the stored entry as executing so a stop from inside is deferred.
  if (Entry* e = FindEntry(entry.id)) e->executing = true;
  ++depth_;
  entry.handle.resume();
  --depth_;
  Entry* e = FindEntry(entry.id);
  if (!e) return false;
  e->executing = false;
  return !e->stopped && !e->handle.done();
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  if (Entry* e = FindEntry(handle.id)) e->stopped = true;
  Sweep();
}

void SequenceScheduler::StopAll(const Behaviour* owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner) e.stopped = true;
  }
  Sweep();
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
  for (const Entry& e : entries_) {
    if (e.id == handle.id) return !e.stopped && !e.handle.done();
  }
  return false;
}

size_t SequenceScheduler::Count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(),
                              [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

void SequenceScheduler::Sweep() {
  if (depth_ > 0) return;  // a sequence is on the stack; its frame must not go yet
  auto dead = [](const Entry& e) { return (e.stopped || e.handle.done()) && !e.executing; };
  std::vector<Sequence::Handle> doomed;
  for (const Entry& e : entries_) {
    if (dead(e)) doomed.push_back(e.handle);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
  // Destroying a frame runs its locals' destructors, which may start or stop sequences.
  for (auto h : doomed) h.destroy();
}

template <class Ready>
void SequenceScheduler::ResumeWhere(Ready ready) {
  // Only the sequences waiting when the pass began take part; ones started meanwhile wait.
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (const Entry& e : entries_) ids.push_back(e.id);
  for (uint64_t id : ids) {
    Entry* e = FindEntry(id);
    if (!e || e->stopped || e->handle.done() || !ready(e->handle.promise())) continue;
    Entry copy = *e;
    if (!Step(copy)) {
      if (Entry* after = FindEntry(id)) after->stopped = true;
    }
  }
  Sweep();
}

void SequenceScheduler::ResumeFrame(double gameTime, double realTime) {
  uint64_t frame = detail::FrameNow();
  ResumeWhere([&](Sequence::promise_type& p) {
    if (p.suspendedFrame >= frame) return false;  // waits begun this frame end on a later one
    switch (p.waitKind) {
      case WaitKind::NextFrame:
        return true;
      case WaitKind::Seconds:
        return gameTime + kTimeEpsilon >= p.wakeAt;
      case WaitKind::SecondsRealtime:
        return realTime + kTimeEpsilon >= p.wakeAt;
      case WaitKind::Until:
        return p.until && p.until();
      default:
        return false;
    }
  });
}

void SequenceScheduler::ResumeFixed() {
  ResumeWhere([](Sequence::promise_type& p) { return p.waitKind == WaitKind::FixedUpdate; });
}

void SequenceScheduler::ResumeEndOfFrame() {
  ResumeWhere([](Sequence::promise_type& p) { return p.waitKind == WaitKind::EndOfFrame; });
}

void SequenceScheduler::Clear() {
  for (Entry& e : entries_) e.stopped = true;
  std::vector<Sequence::Handle> handles;
  for (Entry& e : entries_) handles.push_back(e.handle);
  entries_.clear();
  for (auto h : handles) h.destroy();
}

}  // namespace engine
