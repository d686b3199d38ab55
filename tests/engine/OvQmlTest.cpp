/*
 * Checks through Qt's meta-object system that the port mode names QML sees carry the same numbers
 * as the constants in ov.h.
 */
#include <gtest/gtest.h>

#include <QMetaEnum>

#include "OvQml.h"
#include "ov.h"

TEST(OvQml, PortModesMatchTheDeviceLibrary)
{
    const QMetaEnum modes = QMetaEnum::fromType<OvQml::PortModes>();
    EXPECT_STREQ(modes.name(), "PortModes");
    const struct {
        const char* key;
        int value;
    } rows[] = {
        {"PORT_MODE_DIGITAL_IN", PORT_MODE_DIGITAL_IN},
        {"PORT_MODE_DIGITAL_OUT", PORT_MODE_DIGITAL_OUT},
        {"PORT_MODE_STREAM_IN", PORT_MODE_STREAM_IN},
        {"PORT_MODE_ANALOG_OUT", PORT_MODE_ANALOG_OUT},
        {"PORT_MODE_PWM", PORT_MODE_PWM},
        {"PORT_MODE_PULSE", PORT_MODE_PULSE},
        {"NPORTS", NPORTS},
    };
    // The loop checks listed rows only; the count makes an extra, unlisted key fail too.
    EXPECT_EQ(modes.keyCount(), 7);
    for (const auto& row : rows)
        EXPECT_EQ(modes.keyToValue(row.key), row.value) << row.key;
}
