/*
 * Lets a request begin only while more than DoingMarginMs remains before its deadline, and passes
 * its start and its answer on as signals.
 */
#include "app/PendingLaterStart.h"

#include <QDateTime>

PendingLaterStart::PendingLaterStart(LaterStartRequest::Request request, QObject *parent)
    : QObject(parent), m_request(std::move(request)) {}

bool PendingLaterStart::begin() {
    if (QDateTime::currentMSecsSinceEpoch() + DoingMarginMs >= m_request.answerDeadline) {
        return false;
    }
    Q_EMIT begun();
    return true;
}

void PendingLaterStart::answer(const LaterStartRequest::Answer &answer) {
    Q_EMIT answered(answer);
}
