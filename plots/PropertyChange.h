#ifndef PROPERTYCHANGE_H
#define PROPERTYCHANGE_H

/* Stores a plot item's property value and tells whether it changed, so that
 * its signal is emitted only then; a NaN always counts as a change. */
template <typename T>
bool change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

#endif // PROPERTYCHANGE_H
