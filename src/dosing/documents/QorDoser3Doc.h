#pragma once

// The document of a connected Qor Raror 3: the Raror 2's pages under keys of its own.

#include "shell/PageTreeDoc.h"

class CQorDoser3Doc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CQorDoser3Doc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
