// A thread with a stack of a chosen size, through the POSIX thread
// attributes (std::thread cannot set one).
#include "driver/big_stack.h"

#include <exception>

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#endif

namespace mz7 {

#ifndef __EMSCRIPTEN__
namespace {

struct Job {
  const std::function<int()>* work;
  int result = 0;
  std::exception_ptr error;
};

void* run_job(void* arg) {
  Job* job = static_cast<Job*>(arg);
  try {
    job->result = (*job->work)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace
#endif

int run_with_stack(const std::function<int()>& work, size_t bytes) {
#ifdef __EMSCRIPTEN__
  (void)bytes;
  return work();
#else
  Job job{&work, 0, nullptr};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return work();
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, bytes) == 0 &&
                 pthread_create(&thread, &attr, run_job, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return work();
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return job.result;
#endif
}

}  // namespace mz7
