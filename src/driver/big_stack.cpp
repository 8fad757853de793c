// Running a compilation on a stack of a chosen size. The stack is mapped
// and switched to on the calling thread (ucontext): no thread is started,
// scheduled and joined, which costs a short run more than its stack does.
// Builds with the address or thread sanitizer, which do not follow a
// switched stack, use a thread of their own instead (std::thread cannot set
// its stack size, so through the POSIX thread attributes).
#include "driver/big_stack.h"

#include <cstdint>
#include <exception>

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MZ7_STACK_ON_THREAD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define MZ7_STACK_ON_THREAD 1
#endif
#endif

namespace mz7 {

#ifndef __EMSCRIPTEN__
namespace {

struct Job {
  const std::function<int()>* work;
  int result = 0;
  std::exception_ptr error;
  ucontext_t caller{};
  ucontext_t callee{};
};

void run_job(Job* job) {
  try {
    job->result = (*job->work)();
  } catch (...) {
    job->error = std::current_exception();
  }
}

int finish(Job& job) {
  if (job.error) std::rethrow_exception(job.error);
  return job.result;
}

// A context's entry takes int arguments only: the job's address comes in
// two halves. Returning resumes the caller (uc_link).
void context_entry(unsigned high, unsigned low) {
  run_job(reinterpret_cast<Job*>(static_cast<uintptr_t>((static_cast<uint64_t>(high) << 32) | low)));
}

[[maybe_unused]] bool run_switched(Job& job, size_t bytes) {
  size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t size = (bytes + page - 1) / page * page + page;
  void* mem = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                   -1, 0);
  if (mem == MAP_FAILED) return false;
  // The lowest page stays out of reach, so that running off the stack
  // stops the program instead of writing over other memory.
  bool ok = mprotect(mem, page, PROT_NONE) == 0 && getcontext(&job.callee) == 0;
  if (ok) {
    job.callee.uc_stack.ss_sp = mem;
    job.callee.uc_stack.ss_size = size;
    job.callee.uc_link = &job.caller;
    uint64_t at = reinterpret_cast<uintptr_t>(&job);
    makecontext(&job.callee, reinterpret_cast<void (*)()>(context_entry), 2, static_cast<unsigned>(at >> 32),
                static_cast<unsigned>(at & 0xFFFFFFFFu));
    ok = swapcontext(&job.caller, &job.callee) == 0;
  }
  munmap(mem, size);
  return ok;
}

void* thread_entry(void* arg) {
  run_job(static_cast<Job*>(arg));
  return nullptr;
}

bool run_on_thread(Job& job, size_t bytes) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, bytes) == 0 &&
                 pthread_create(&thread, &attr, thread_entry, &job) == 0;
  pthread_attr_destroy(&attr);
  if (started) pthread_join(thread, nullptr);
  return started;
}

}  // namespace
#endif

int run_with_stack(const std::function<int()>& work, size_t bytes) {
#ifdef __EMSCRIPTEN__
  (void)bytes;
  return work();
#else
  Job job{&work, 0, nullptr};
#ifndef MZ7_STACK_ON_THREAD
  if (run_switched(job, bytes)) return finish(job);
#endif
  if (run_on_thread(job, bytes)) return finish(job);
  return work();
#endif
}

}  // namespace mz7
