#pragma once
// The refill at 100,000 rows: each list filled once into an empty list and
// once into a list that already holds 100,000 rows, in a fresh process per
// run, so that the memory figures start from a program that has read no page
// yet. The time a row is held against the same list's refill at 5,000 rows,
// the peak memory growth against the size of the pages the refill read.
#include <string>
#include <vector>

namespace vendaxo::app::bench {

inline constexpr int kLargeRows = 100000;
inline constexpr char kLargeStageOption[] = "--large-stage";

struct LargeStageVerdict {
    bool timeMet = true;
    bool memoryMet = true;
};

// The child's side: loads the program against the service at `baseUrl`,
// refills each list twice and prints the figures for the parent.
int RunLargeStageChild(const std::string& baseUrl);

// The parent's side: serves 100,000 rows of each list to the children and
// prints the stage; `rowMicroseconds` are the 5,000-row refills' times a row,
// in the order of BenchmarkLists.
LargeStageVerdict MeasureLargeStage(const std::vector<double>& rowMicroseconds);

}  // namespace vendaxo::app::bench
