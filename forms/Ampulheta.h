#pragma once
// The hourglass cursor for as long as the object lives: it goes back to the
// default whatever happens in between.
#include <QApplication>

class TAmpulheta {
public:
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};
