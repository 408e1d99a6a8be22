// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "handover/LaterStartRequest.h"

#include <QByteArrayView>

// A later start's bytes as they may come off the channel: whole, and in pieces of a size the
// input's first byte chooses. Both readings agree, and a request or an answer read from a frame
// encodes back to the bytes it was read from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const qsizetype pieceSize = data[0] % 7 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    LaterStartRequest::FrameReader whole;
    whole.take(bytes);
    LaterStartRequest::FrameReader pieces;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        pieces.take(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
    }
    Require(whole.state() == pieces.state());
    if (whole.state() == LaterStartRequest::FrameReader::State::Complete) {
        Require(whole.body() == pieces.body());
        if (const auto request = LaterStartRequest::DecodeRequest(whole.body())) {
            Require(bytes.startsWith(LaterStartRequest::Encode(*request)));
        }
        if (const auto answer = LaterStartRequest::DecodeAnswer(whole.body())) {
            Require(bytes.startsWith(LaterStartRequest::Encode(*answer)));
        }
    }
    return 0;
}
