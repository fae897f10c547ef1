#pragma once

// The document of a connected Vantorix 4: its navigation tree.

#include "shell/PageTreeDoc.h"

class CVantorix4Doc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CVantorix4Doc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
