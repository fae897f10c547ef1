#pragma once

// The document of a connected Qor Raror 2 (and Raror Maxi): its navigation tree.

#include "shell/PageTreeDoc.h"

class CQorDoser2Doc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CQorDoser2Doc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
