#ifndef RECEPTOR_H
#define RECEPTOR_H

#include <QVector>
#include <QtGlobal>

/* A receiver of the frames that a DataThread takes from its buffer. Called
 * on the DataThread's own thread; the frame is only valid during the call. */
class Receptor {
public:
    virtual void receiveFrame(const QVector<double>& frame, qint64& tag) = 0;
    virtual ~Receptor() = default;
};

#endif // RECEPTOR_H
