// Storage for the sections a design produces, sized for its largest order.
#ifndef OV_DSP_SECTIONS_H
#define OV_DSP_SECTIONS_H

#include <array>

#include "dsp/Biquad.h"

namespace dsp {

template <int MaxSections>
class Sections {
public:
    static constexpr int max_sections = MaxSections;

    int section_count() const { return count_; }
    const Biquad* sections() const { return sections_.data(); }

protected:
    std::array<Biquad, MaxSections> sections_{};
    int count_ = 0;
};

}  // namespace dsp

#endif
