// The side bar under the program's command line: the Settings tab only with
// --devel, every other tab always.
#include <QQuickItem>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "QmlHost.h"
#include "QmlTypes.h"

namespace {

struct Case {
    const char* name;
    QStringList arguments;
    bool settingsTab;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// a failing case then prints its name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case cases[] = {
    {"plain", {}, false},
    {"devel", {QStringLiteral("--devel")}, true},
    {"devel among others", {QStringLiteral("--tab"), QStringLiteral("5"), QStringLiteral("--devel")},
     true},
};

// The tabs use the program's types, as in the program.
class SideBarOptions : public ::testing::TestWithParam<Case> {
public:
    // Runs once before the first case, since each case loads its QML in a host of its own.
    static void SetUpTestSuite() { registerQmlTypes(); }
};

}  // namespace

TEST_P(SideBarOptions, SettingsTabOnlyWithDevel)
{
    const Case& c = GetParam();
    QmlHost host(c.arguments, QStringLiteral("SideBarHost.qml"));
    ASSERT_EQ(host.errors(), "");
    auto* sidebar = host.root()->property("sidebar").value<QQuickItem*>();
    ASSERT_TRUE(sidebar);
    const QList<QQuickItem*> tabs = sidebar->childItems();
    // The Settings tab stays a child even when hidden, so the count is 7 in every case; it also
    // guards the fixed indices below.
    ASSERT_EQ(tabs.size(), 7);
    for (int n = 0; n < 6; ++n)
        EXPECT_TRUE(tabs[n]->isVisible()) << "tab " << n;
    EXPECT_EQ(tabs[6]->isVisible(), c.settingsTab);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, SideBarOptions, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores: "devel
                             // among others" becomes "devel_among_others".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });
