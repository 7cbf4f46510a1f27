// What the benchmarks share: a summary of timed samples, the process's resident memory, the
// template list as the window has it, counting what it paints, and the hard links that make a
// large category take no room.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "qt/list/QtListView.h"

namespace quillmere::bench {

struct Summary {
  double median = 0, p95 = 0, max = 0;
};

// Nearest-rank percentiles of the samples.
inline Summary Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::max<std::size_t>(rank, 1) - 1];
  };
  return {at(0.5), at(0.95), samples.back()};
}

inline double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

class CountedList : public qt::QtListView {
 public:
  using QtListView::QtListView;
  int paints = 0;

  // Runs the event loop until the list has been painted since paints was before, and the
  // previews it drew, read off the window's thread, are painted too.
  void WaitUntilPainted(int before) {
    while (paints == before) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (PreviewsPending() == 0) return;
    while (PreviewsPending() > 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The last picture read asked for its item to be painted again.
    QApplication::processEvents();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QtListView::paintEvent(event);
    ++paints;
  }
};

// One more name for an existing file, or the benchmark ends.
inline void Link(const QString& existing, const QString& name) {
  if (link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()) != 0) {
    std::perror("link");
    std::exit(1);
  }
}

}  // namespace quillmere::bench
