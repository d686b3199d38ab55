#pragma once
// Finding the program's items by their object names, as a user finds a
// control by what it shows, and walking the item tree below one.
#include <QLatin1String>
#include <QMetaObject>
#include <QQuickItem>

#include <vector>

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

// Every item below root, depth first.
inline void descendants(QQuickItem* root, std::vector<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        out.push_back(child);
        descendants(child, out);
    }
}

// The items under a root that have a property of that name.
inline std::vector<QQuickItem*> itemsWith(QQuickItem* root, const char* property)
{
    std::vector<QQuickItem*> items;
    descendants(root, items);
    std::vector<QQuickItem*> found;
    for (QQuickItem* item : items)
        if (item->metaObject()->indexOfProperty(property) >= 0)
            found.push_back(item);
    return found;
}

inline bool inheritsClass(const QMetaObject* meta, const char* name)
{
    for (; meta; meta = meta->superClass())
        if (qstrcmp(meta->className(), name) == 0)
            return true;
    return false;
}
