#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Sequence.h"

namespace engine {

class Behaviour;

/// Owns the frames of every running timed sequence and resumes them at their points of the frame.
class SequenceScheduler {
 public:
  ~SequenceScheduler();

  /// Runs the sequence up to its first wait and keeps it; returns its handle.
  SequenceHandle Start(Behaviour* owner, Sequence sequence);
  /// Stops one sequence. Safe from inside it: it never resumes and its frame goes once it yields.
  void Stop(SequenceHandle handle);
  /// Stops every sequence of this owner.
  void StopAll(const Behaviour* owner);
  /// True while the sequence has not finished nor been stopped.
  bool IsRunning(SequenceHandle handle) const;
  /// Number of live sequences (for tests and the frame report).
  size_t Count() const;

  /// Resumes the sequences waiting on one of these kinds whose wait is over.
  void ResumeFrame(double gameTime, double realTime);
  void ResumeFixed();
  void ResumeEndOfFrame();

  /// Destroys every frame (world teardown).
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    const Behaviour* owner;
    Sequence::Handle handle;
    bool stopped = false;
    bool executing = false;
  };
  template <class Ready>
  void ResumeWhere(Ready ready);
  bool Step(Entry& entry);  // resumes; false when the entry is done
  void Sweep();
  Entry* FindEntry(uint64_t id);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // nested resumes under way; sweeping waits for 0
};

}  // namespace engine
