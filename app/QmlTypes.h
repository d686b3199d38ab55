#ifndef QMLTYPES_H
#define QMLTYPES_H

// Makes the program's types known to QML: module Tessiv 1.0, and OV 1.0 for
// the port modes. The plot items join when they are built.
void registerQmlTypes();

#endif // QMLTYPES_H
