#pragma once

// The document of a connected Kelvra KV7 light: its navigation tree.

#include "shell/PageTreeDoc.h"

class CKelvraKV7Doc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CKelvraKV7Doc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
