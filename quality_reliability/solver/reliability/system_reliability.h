#pragma once
// The reliability of a system of stages in series, each stage a group of components in
// parallel: a stage works when any of its components works, the system when every stage does.
#include <cmath>
#include <cstdint>
#include <vector>

namespace reliability {

using i16 = std::int16_t;

inline constexpr int kMaxStages = 10;
// Components per stage: boxRowOffset + 12 (12, 30 or 37 with 25, 43 or 50 screen lines).
inline constexpr int kComponentsBeyondOffset = 12;
inline int MaxComponents(int boxRowOffset) {
    return boxRowOffset + kComponentsBeyondOffset;
}
// The grid is single-spaced above boxRowOffset / 2 + 7 components.
inline bool SingleSpaced(int components, int boxRowOffset) {
    return components > boxRowOffset / 2 + 7;
}

struct SystemReliability {
    std::vector<float> stage; // S(k) at k - 1: 1 - product of (1 - r) over the components > 0
    float system = 0.0f;      // product of S(k); 0 when a stage has no component
};

// r[k - 1][i - 1]: component i of stage k; a value of 0 (or below) is no component.
SystemReliability ComputeSystemReliability(const std::vector<std::vector<float>>& stages);

// The same for a table with operator()(row, column): component i of stage k in (i, k),
// i = 1..components, k = 1..stages. The stage reliabilities are written into row
// components + 1.
template <typename Table>
SystemReliability ComputeSystemReliability(Table& table, int components, int stageCount) {
    std::vector<std::vector<float>> stages(stageCount);
    for (int k = 1; k <= stageCount; ++k)
        for (int i = 1; i <= components; ++i) stages[k - 1].push_back(table(i, k));
    SystemReliability result = ComputeSystemReliability(stages);
    for (int k = 1; k <= stageCount; ++k) table(components + 1, k) = result.stage[k - 1];
    return result;
}

// A loaded reliability file: 1..10 stages, at least one component, every cell 0..1.
// `TooTallForScreen` when the components pass MaxComponents (made with the 'h' option).
enum class LoadVerdict : i16 { Accept, Refuse, TooTallForScreen };
LoadVerdict CheckLoadedSizes(int stages, int components, int boxRowOffset);
bool ComponentCellFits(float value);

} // namespace reliability
