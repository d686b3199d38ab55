// Library start-up, shutdown, version and the exported bad values.
#include <limits>

#include "ov.h"

extern "C" {

const float OV_BAD_FLOAT = std::numeric_limits<float>::infinity();
const double OV_BAD_DOUBLE = std::numeric_limits<double>::infinity();

int ov_init(void)
{
    return 0;
}

void ov_exit(void) {}

ov_version_triple ov_version(void)
{
    return ov_version_triple{1, 0, 0};
}

int ov_version_intify(ov_version_triple version)
{
    return version.major * 65536 + version.minor * 256 + version.patch;
}

}  // extern "C"
