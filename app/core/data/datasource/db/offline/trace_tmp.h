/*
 * Collects time marks from several threads in one mutex-guarded list and prints them to stderr in
 * milliseconds relative to the first entry, tagged M for the thread that initialised mainId and W
 * for others.
 */
#pragma once
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>
#include <cstdio>
namespace tarnwell::tracetmp {
/* what is stored as a bare pointer, so its text must outlive the last dump, as a string literal
   does. */
struct Ev { double t; bool worker; const char* what; };
inline std::mutex m; inline std::vector<Ev> evs; inline std::thread::id mainId = std::this_thread::get_id();
inline void mark(const char* what) {
  static auto t0 = std::chrono::steady_clock::now();
  double t = std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now()-t0).count();
  std::lock_guard l(m); evs.push_back({t, std::this_thread::get_id()!=mainId, what}); }
inline void clear(){ std::lock_guard l(m); evs.clear(); }
inline void dump(){ std::lock_guard l(m); double b = evs.empty()?0:evs[0].t; for (auto&e:evs) std::fprintf(stderr,"%8.3f %s %s\n", e.t-b, e.worker?"W":"M", e.what); }
}
