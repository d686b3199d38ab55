#pragma once
// Finding the program's items by their object names, as a user finds a
// control by what it shows.
#include <QLatin1String>
#include <QQuickItem>

// The first item below root (root included) with that object name; null when none has it.
inline QQuickItem* findNamedItem(QQuickItem* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findNamedItem(child, name))
            return found;
    return nullptr;
}
