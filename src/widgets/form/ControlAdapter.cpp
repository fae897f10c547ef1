#include "widgets/form/ControlAdapter.h"

#include "widgets/IpAddressEdit.h"
#include "widgets/NumberText.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLCDNumber>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace form {

namespace {

class ComboAdapter final : public ControlAdapter
{
public:
    explicit ComboAdapter(QComboBox* c) : m_c(c) {}
    QVariant value() const override { return m_c->currentIndex(); }
    void setValue(const QVariant& v) override
    {
        // An index the list does not hold shows no selection; the value read is
        // kept by the binding and written back unchanged unless edited.
        const int index = v.toInt();
        m_c->setCurrentIndex(index >= 0 && index < m_c->count() ? index : -1);
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_c, &QComboBox::activated, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_c}; }

private:
    QPointer<QComboBox> m_c;
};

class ButtonAdapter final : public ControlAdapter
{
public:
    explicit ButtonAdapter(QAbstractButton* b) : m_b(b) { m_b->setCheckable(true); }
    QVariant value() const override { return m_b->isChecked(); }
    void setValue(const QVariant& v) override { m_b->setChecked(v.toBool()); }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_b, &QAbstractButton::clicked, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_b}; }

private:
    QPointer<QAbstractButton> m_b;
};

// Radio buttons: the value is the id of the checked button (ids 0, 1, 2 ...).
class GroupAdapter final : public ControlAdapter
{
public:
    explicit GroupAdapter(QButtonGroup* g) : m_g(g) { m_g->setExclusive(true); }
    QVariant value() const override { return m_g->checkedId(); }
    void setValue(const QVariant& v) override
    {
        if (QAbstractButton* b = m_g->button(v.toInt())) {
            b->setChecked(true);
        } else {
            // A mode the page does not know: no button is checked.
            m_g->setExclusive(false);
            for (QAbstractButton* each : m_g->buttons())
                each->setChecked(false);
            m_g->setExclusive(true);
        }
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_g, &QButtonGroup::idClicked, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override
    {
        QList<QWidget*> list;
        for (QAbstractButton* b : m_g->buttons())
            list.append(b);
        return list;
    }

private:
    QPointer<QButtonGroup> m_g;
};

class SpinAdapter final : public ControlAdapter
{
public:
    explicit SpinAdapter(QSpinBox* s) : m_s(s) {}
    QVariant value() const override { return m_s->value(); }
    void setValue(const QVariant& v) override
    {
        // The spin box's own range must not cut a value read from the device.
        const int value = static_cast<int>(std::lround(v.toDouble()));
        if (value < m_s->minimum() || value > m_s->maximum())
            m_s->setRange(std::min(value, m_s->minimum()), std::max(value, m_s->maximum()));
        m_s->setValue(value);
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_s, &QSpinBox::valueChanged, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_s}; }

private:
    QPointer<QSpinBox> m_s;
};

class DoubleSpinAdapter final : public ControlAdapter
{
public:
    explicit DoubleSpinAdapter(QDoubleSpinBox* s) : m_s(s) {}
    QVariant value() const override { return m_s->value(); }
    void setValue(const QVariant& v) override
    {
        const double value = v.toDouble();
        if (value < m_s->minimum() || value > m_s->maximum())
            m_s->setRange(std::min(value, m_s->minimum()), std::max(value, m_s->maximum()));
        m_s->setValue(value);
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_s, &QDoubleSpinBox::valueChanged, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_s}; }

private:
    QPointer<QDoubleSpinBox> m_s;
};

class DateTimeAdapter final : public ControlAdapter
{
public:
    explicit DateTimeAdapter(QDateTimeEdit* e) : m_e(e) {}
    QVariant value() const override
    {
        // Digits the user is still typing count, held within the field's limits.
        if (auto* typing = qobject_cast<widgets::SectionTimeEdit*>(m_e.data()))
            typing->takeTyped();
        else if (auto* typingDate = qobject_cast<widgets::SectionDateEdit*>(m_e.data()))
            typingDate->takeTyped();
        if (m_e->displayedSections() & QDateTimeEdit::DateSections_Mask) {
            if (m_e->displayedSections() & QDateTimeEdit::TimeSections_Mask)
                return m_e->dateTime();
            return m_e->date();
        }
        return m_e->time();
    }
    void setValue(const QVariant& v) override
    {
        if (v.typeId() == QMetaType::QTime)
            m_e->setTime(v.toTime());
        else if (v.typeId() == QMetaType::QDate)
            m_e->setDate(v.toDate());
        else
            m_e->setDateTime(v.toDateTime());
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_e, &QDateTimeEdit::dateTimeChanged, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_e}; }

private:
    QPointer<QDateTimeEdit> m_e;
};

// A number typed in the user's locale.
class NumberEditAdapter final : public ControlAdapter
{
public:
    NumberEditAdapter(QLineEdit* e, int decimals) : m_e(e), m_decimals(decimals)
    {
        if (const auto d = parse())
            m_last = *d;
        // The adapter may go before the edit: connect through an object it owns.
        // Text the program puts in (a value read, a limit held) is the value
        // that text which is no number falls back to; the user's typing is not.
        QObject::connect(m_e, &QLineEdit::textChanged, &m_context, [this] {
            if (m_e->isModified())
                return;
            if (const auto d = parse())
                m_last = *d;
        });
        // Text that is no number is refused with the usual message; a field
        // left as the program filled it (empty while nothing was read) was
        // not typed into.
        QObject::connect(m_e, &QLineEdit::editingFinished, &m_context, [this] {
            if (!m_e->isModified() || parse())
                return;
            show(m_last);
            widgets::tellNoNumberLater(m_decimals == 0);
        });
    }
    QVariant value() const override
    {
        if (const auto d = parse())
            return *d;
        return m_last;
    }
    void setValue(const QVariant& v) override
    {
        m_last = v.toDouble();
        show(m_last);
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_e, &QLineEdit::textEdited, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_e}; }

private:
    std::optional<double> parse() const
    {
        bool ok = false;
        const QString text = m_e->text().trimmed();
        double d = QLocale().toDouble(text, &ok);
        if (!ok)
            d = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    void show(double v)
    {
        m_e->setText(m_decimals >= 0 ? QLocale().toString(v, 'f', m_decimals)
                                     : QLocale().toString(v, 'g', 12));
    }

    QPointer<QLineEdit> m_e;
    QObject m_context;
    int m_decimals;
    double m_last = 0;
};

// An IPv4 address: its 32-bit number, or nothing while the text is no address.
class IpAddressAdapter final : public ControlAdapter
{
public:
    explicit IpAddressAdapter(widgets::CIpAddressEdit* e) : m_e(e) {}
    QVariant value() const override
    {
        if (const auto a = m_e->address())
            return static_cast<double>(*a);
        return {};
    }
    void setValue(const QVariant& v) override
    {
        m_e->setAddress(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v.toDouble()) & 0xFFFFFFFFU));
    }
    void onChanged(QObject* context, std::function<void()> h) override
    {
        QObject::connect(m_e, &QLineEdit::textEdited, context, [h] { h(); });
    }
    QList<QWidget*> widgets() const override { return {m_e}; }

private:
    QPointer<widgets::CIpAddressEdit> m_e;
};

} // namespace

std::unique_ptr<ControlAdapter> ControlAdapter::make(QObject* control, int decimals)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return std::make_unique<ComboAdapter>(combo);
    if (auto* group = qobject_cast<QButtonGroup*>(control))
        return std::make_unique<GroupAdapter>(group);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return std::make_unique<ButtonAdapter>(button);
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return std::make_unique<SpinAdapter>(spin);
    if (auto* dspin = qobject_cast<QDoubleSpinBox*>(control))
        return std::make_unique<DoubleSpinAdapter>(dspin);
    if (auto* picker = qobject_cast<QDateTimeEdit*>(control))
        return std::make_unique<DateTimeAdapter>(picker);
    if (auto* address = qobject_cast<widgets::CIpAddressEdit*>(control))
        return std::make_unique<IpAddressAdapter>(address);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return std::make_unique<NumberEditAdapter>(edit, decimals);
    qFatal("form binding: no adapter for a control of class %s",
           control != nullptr ? control->metaObject()->className() : "(null)");
}

bool ControlAdapter::clamp(double low, double high)
{
    bool ok = false;
    const double v = value().toDouble(&ok);
    if (!ok)
        return false;
    const double held = std::clamp(v, low, high);
    // Show the held value even when it is unchanged, so that text the user
    // typed outside the range or with a stray character is replaced.
    setValue(held);
    return held != v;
}

void ControlAdapter::setUnread(bool unread)
{
    for (QWidget* w : widgets())
        showUnread(w, unread);
}

namespace {

const char* const kOwnPalette = "form.ownPalette";
const char* const kButtonText = "form.buttonText";

// A widget that shows its value as a drawing rather than as text in its
// palette's colours: the handle of a slider, a bar, a picture, the rows of
// a list with their state pictures and check marks, and the program's own
// drawn controls (charts, displays, panels, gauges), which have no controls
// inside them.
bool drawsItsValue(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w) != nullptr)
        return false;
    // A radio button's dot is drawn in the colour of its text, so the whole
    // choice waits for the value.
    if (qobject_cast<const QAbstractSlider*>(w) != nullptr ||
        qobject_cast<const QProgressBar*>(w) != nullptr || qobject_cast<const QLCDNumber*>(w) != nullptr ||
        qobject_cast<const QRadioButton*>(w) != nullptr)
        return true;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w->parentWidget()))
        return w == view->viewport();
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->pixmap().isNull())
        return true;
    // One of the program's own classes right above a plain widget, frame or label.
    const QMetaObject* meta = w->metaObject();
    if (QByteArray(meta->className()).startsWith('Q'))
        return false;
    while (meta != nullptr && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    if (meta != &QWidget::staticMetaObject && meta != &QFrame::staticMetaObject &&
        meta != &QLabel::staticMetaObject)
        return false;
    return w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
}

// Draws nothing of the widget while `hidden`; its place stays, in the colour
// behind it. Each blank belongs to the widget whose unread look made it, so
// that a page's whole form and one of its live values are shown apart.
void hideDrawing(QWidget* w, const QWidget* root, bool hidden)
{
    static const char* const kBlank = "form.blankBy";
    const auto owner = static_cast<qulonglong>(reinterpret_cast<quintptr>(root));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    const bool ours = effect != nullptr && effect->property(kBlank).toULongLong() == owner;
    if (!hidden) {
        if (ours)
            w->setGraphicsEffect(nullptr);
        return;
    }
    if (ours || w->graphicsEffect() != nullptr)
        return;
    effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(0);
    effect->setProperty(kBlank, owner);
    w->setGraphicsEffect(effect);
}

} // namespace

void showUnread(QWidget* widget, bool unread)
{
    if (widget == nullptr)
        return;
    if (drawsItsValue(widget))
        hideDrawing(widget, widget, unread);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        // A drop-down's list is a window of its own, shown only when opened.
        if (child->window() == widget->window() && drawsItsValue(child))
            hideDrawing(child, widget, unread);
    }
    const QVariant own = widget->property(kOwnPalette);
    if (!unread) {
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            if (button->property(kButtonText).toBool()) {
                button->setPalette(QPalette());
                button->setProperty(kButtonText, QVariant());
            }
        }
        if (own.isValid()) {
            const auto palette = own.value<QPalette>();
            widget->setPalette(palette.resolveMask() == 0 ? QPalette() : palette);
            widget->setProperty(kOwnPalette, QVariant());
        }
        return;
    }
    if (own.isValid())
        return;
    const QPalette before = widget->palette();
    widget->setProperty(kOwnPalette, QVariant::fromValue(before));
    QPalette blank = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
            blank.setColor(group, role, Qt::transparent);
    }
    widget->setPalette(blank);
    // Buttons that do something keep their texts: they are no values.
    for (QPushButton* button : widget->findChildren<QPushButton*>()) {
        if (button->isCheckable() || button->testAttribute(Qt::WA_SetPalette))
            continue;
        QPalette p = button->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::ButtonText, before.color(group, QPalette::ButtonText));
        button->setPalette(p);
        button->setProperty(kButtonText, true);
    }
}

bool ControlAdapter::hasFocus() const
{
    const auto list = widgets();
    return std::any_of(list.begin(), list.end(),
                       [](const QWidget* w) { return w != nullptr && w->hasFocus(); });
}

} // namespace form
