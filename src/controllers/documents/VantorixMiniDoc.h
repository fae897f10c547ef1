#pragma once

// The document of a connected Vantorix Vazu and of its Halvaro edition: one
// navigation table whose rows name the family they belong to.

#include "shell/PageTreeDoc.h"

class CVantorixMiniDoc : public CPageTreeDoc
{
    Q_OBJECT
public:
    // The family is the Vazu's or the Halvaro edition's.
    explicit CVantorixMiniDoc(model::Family family, QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
