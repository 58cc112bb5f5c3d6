#include "system_reliability.h"

namespace reliability {

SystemReliability ComputeSystemReliability(const std::vector<std::vector<float>>& stages) {
    SystemReliability result;
    double system = 1.0;
    for (const auto& components : stages) {
        // The stage fails only when every component fails.
        // A stage without components (every cell 0) has nothing that works: S = 0.
        double fails = 1.0;
        for (float r : components)
            if (r > 0.0f) fails *= 1.0 - static_cast<double>(r);
        const double works = 1.0 - fails;
        result.stage.push_back(static_cast<float>(works));
        system *= works;
    }
    result.system = stages.empty() ? 0.0f : static_cast<float>(system);
    return result;
}

LoadVerdict CheckLoadedSizes(int stages, int components, int boxRowOffset) {
    if (stages < 1 || stages > kMaxStages || components < 1) return LoadVerdict::Refuse;
    if (components > MaxComponents(boxRowOffset)) return LoadVerdict::TooTallForScreen;
    return LoadVerdict::Accept;
}

bool ComponentCellFits(float value) {
    return value >= 0.0f && value <= 1.0f;
}

} // namespace reliability
