#include <QtQuickTest>

QUICK_TEST_MAIN(tessivane_qml)
