/*
 * Moves values between controls and device parameters through a list of fields, each with
 * functions that show a value and take it back. A read gathers its answers, fills the controls
 * under an Updating guard and keeps a snapshot of what they then hold. User edits are compared
 * with that snapshot to set or clear a change flag, and a write sends the flagged fields and
 * renews their snapshots. Flags are indices into one vector, so several fields can share one. The
 * port must be set first, otherwise reads and writes answer NoLink.
 */
#include "widgets/form/FormBinding.h"

#include "platform/Prompt.h"
#include "widgets/NumberText.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace form {

using devlink::BusCode;

// ---- Field ----------------------------------------------------------------

Field& Field::within(double low, double high)
{
    // The limits are kept even when the field has no control yet, but only the widgets of a first
    // control that is already there get marked. On a Word, call within() after the first part().
    m_limits = std::make_pair(low, high);
    if (!m_controls.empty())
        for (QWidget* w : m_controls.front()->widgets())
            widgets::markHeldRange(w, low, high);
    return *this;
}

Field& Field::when(std::function<bool()> gate)
{
    m_readGate = gate;
    m_writeGate = std::move(gate);
    return *this;
}

Field& Field::readWhen(std::function<bool()> gate)
{
    m_readGate = std::move(gate);
    return *this;
}

Field& Field::writeWhen(std::function<bool()> gate)
{
    m_writeGate = std::move(gate);
    return *this;
}

Field& Field::flaggedBy(FlagId flag)
{
    // The slot addField() made for this field stays in the vector, so the indices of other flags
    // do not shift.
    m_flag = flag.index;
    return *this;
}

Field& Field::live()
{
    m_live = true;
    return *this;
}

Field& Field::readOnly()
{
    m_readOnly = true;
    return *this;
}

Field& Field::always()
{
    m_always = true;
    return *this;
}

// ---- Word -----------------------------------------------------------------

Word& Word::part(QObject* control, int shift, int width, Codec codec)
{
    ControlAdapter* adapter = m_form->adapt(control);
    m_field->m_controls.push_back(adapter);
    const std::size_t index = m_parts.size();
    m_parts.push_back({adapter, shift, width, std::move(codec)});
    // The index is captured, not a reference, because a later part() may reallocate m_parts.
    // Capturing `this` works because the binding holds each Word through a unique_ptr, so its
    // address does not change.
    m_form->watch(*m_field, adapter, [this, index] { m_parts[index].edited = true; });
    return *this;
}

Word& Word::within(double low, double high)
{
    m_field->within(low, high);
    return *this;
}

Word& Word::when(std::function<bool()> gate)
{
    m_field->when(std::move(gate));
    return *this;
}

// ---- CFormBinding ---------------------------------------------------------

CFormBinding::CFormBinding(QObject* parent) : QObject(parent), m_onFailure(&CFormBinding::tellFailure) {}

void CFormBinding::tellFailure(const Field&, BusCode code)
{
    const QString text =
        code == BusCode::Refused
            ? QCoreApplication::translate("CFormBinding", "Das Gerät hat die Einstellung nicht übernommen.")
            : QCoreApplication::translate("CFormBinding",
                                          "Diese Einstellung kann mit diesem Gerät nicht übertragen werden.");
    platform::tell(0, text, platform::Icon::Error);
}

CFormBinding::~CFormBinding() = default;

Field& CFormBinding::addField()
{
    // Held by pointer so that the Field references given to pages, lambdas and the read order stay
    // valid while the vector grows.
    m_fields.push_back(std::make_unique<Field>());
    Field& f = *m_fields.back();
    f.m_flag = newFlag().index;
    return f;
}

ControlAdapter* CFormBinding::adapt(QObject* control, int decimals)
{
    m_adapters.push_back(ControlAdapter::make(control, decimals));
    return m_adapters.back().get();
}

// The updating check comes first, so filling a control neither flags the field nor marks a Word
// part as edited. `also` runs before userChanged(), so whoever handles changed() already finds the
// part marked.
void CFormBinding::watch(Field& field, ControlAdapter* control, std::function<void()> also)
{
    Field* f = &field;
    control->onChanged(this, [this, f, also = std::move(also)] {
        if (isUpdating())
            return;
        if (also)
            also();
        userChanged(*f);
    });
}

// The flag must be set before settle(), which returns at once for a flag that is not set. If 5 was
// read and the user picks 6, the flag stays; picking 5 again clears it. changed() is sent in both
// cases.
void CFormBinding::userChanged(Field& field)
{
    setFlag(FlagId{field.m_flag});
    settle(field.m_flag);
    Q_EMIT changed();
}

// Keeps what the controls give back, not the parameter's value, so rounding for display is no
// change: 12.34 shown as 12.3 is later compared with 12.3. Text fields have no adapters and are
// remembered by their string.
void CFormBinding::snapshot(Field& field)
{
    field.m_shown.clear();
    for (const ControlAdapter* c : field.m_controls)
        field.m_shown.push_back(c->value());
    if (field.m_kind == Field::Kind::Text && field.m_takeText)
        field.m_lastText = field.m_takeText();
}

// Steps always count as different, so a flag that a step carries is never cleared by settle(),
// only by clearFlags() or setFlag(). A field that was never read counts as different too.
bool CFormBinding::differs(const Field& field) const
{
    switch (field.m_kind) {
    case Field::Kind::Step:
        return true; // the page's own records: only the page knows
    case Field::Kind::Text:
        return !field.m_hasRead || (field.m_takeText && field.m_takeText() != field.m_lastText);
    case Field::Kind::Number:
        break;
    }
    // The sizes differ when a control was added after the last snapshot; without this test the
    // loop would index past the end of m_shown.
    if (!field.m_hasRead || field.m_shown.size() != field.m_controls.size())
        return true;
    for (std::size_t i = 0; i < field.m_controls.size(); ++i) {
        if (field.m_controls[i]->value() != field.m_shown[i])
            return true;
    }
    return false;
}

// One differing field is enough to keep a shared flag. If A and B share it and A shows its read
// value again while B does not, the flag stays set.
void CFormBinding::settle(int flag)
{
    if (flag < 0 || !isFlagged(FlagId{flag}))
        return;
    bool any = false;
    for (const auto& f : m_fields) {
        if (f->m_flag != flag)
            continue;
        any = true;
        if (differs(*f))
            return;
    }
    // A flag that no field carries is the page's own: it stays.
    if (any)
        setFlag(FlagId{flag}, false);
}

void CFormBinding::holdOnFinish(Field& field)
{
    if (field.m_controls.empty())
        return;
    Field* f = &field;
    const auto widgets = field.m_controls.front()->widgets();
    for (QWidget* w : widgets) {
        // editingFinished comes on Enter and on losing the focus.
        auto hold = [this, f] {
            // Looked up when the signal arrives, not when it is connected, because within() is
            // called on the field that bind() has already returned.
            if (!f->m_limits)
                return;
            {
                // The guard ends with this inner block, so handlers of changed() below no longer
                // see isUpdating() as true.
                Updating guard(*this);
                f->m_controls.front()->clamp(f->m_limits->first, f->m_limits->second);
            }
            // The nearest limit may be what was read.
            if (isFlagged(*f)) {
                // With limits 0 to 14 and 14 read, typing 20 flags the field; the clamp brings
                // back 14 and settle() clears the flag.
                settle(f->m_flag);
                Q_EMIT changed();
            }
        };
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            connect(edit, &QLineEdit::editingFinished, this, hold);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            connect(spin, &QAbstractSpinBox::editingFinished, this, hold);
    }
}

Field& CFormBinding::bind(QObject* control, Parameter parameter, const Codec& codec, int decimals)
{
    Field& f = addField();
    ControlAdapter* adapter = adapt(control, decimals);
    f.m_parameter = parameter;
    f.m_sign = codec.sign;
    f.m_controls.push_back(adapter);
    // The codec's functions are copied into the lambdas, since the codec argument may be a
    // temporary that is gone after this call.
    f.m_show = [adapter, show = codec.show](double v) { adapter->setValue(show(v)); };
    f.m_take = [adapter, take = codec.take]() { return take(adapter->value()); };
    watch(f, adapter);
    holdOnFinish(f);
    return f;
}

Field& CFormBinding::bind(std::initializer_list<QObject*> controls, Parameter parameter, Sign sign,
                          std::function<void(double)> show, std::function<std::optional<double>()> take)
{
    Field& f = addField();
    f.m_parameter = parameter;
    f.m_sign = sign;
    f.m_show = std::move(show);
    f.m_take = std::move(take);
    for (QObject* c : controls) {
        ControlAdapter* adapter = adapt(c);
        // Order matters: the first control listed is the one that limits are applied to. Every
        // control flags the same field.
        f.m_controls.push_back(adapter);
        watch(f, adapter);
    }
    holdOnFinish(f);
    return f;
}

Word& CFormBinding::bindWord(Parameter parameter, Sign sign)
{
    Field& f = addField();
    f.m_parameter = parameter;
    f.m_sign = sign;
    m_words.push_back(std::make_unique<Word>());
    Word* w = m_words.back().get();
    w->m_form = this;
    w->m_field = &f;
    f.m_show = [w](double value) {
        // Goes through a signed 64-bit integer because converting a negative double straight to
        // unsigned is undefined; this way -1 becomes 0xFFFFFFFF.
        const auto raw = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
        for (auto& p : w->m_parts) {
            // Shifting a 32-bit value by 32 is undefined, so a full-width part gets its mask
            // directly. A width of 8 gives 0xFF.
            const std::uint32_t mask = p.width >= 32 ? 0xFFFFFFFFu : ((1u << p.width) - 1u);
            // With raw 0x0140, a part at shift 0 and width 8 gets 0x40, which is 64, and one at
            // shift 8 and width 8 gets 1.
            p.control->setValue(p.codec.show((raw >> p.shift) & mask));
            p.edited = false;
        }
    };
    f.m_take = [w]() -> std::optional<double> {
        // Starts from the last known word and replaces only edited parts. A part whose codec
        // yields no value also keeps its old bits.
        auto raw = static_cast<std::uint32_t>(static_cast<std::int64_t>(w->m_field->m_lastRead));
        for (const auto& p : w->m_parts) {
            if (!p.edited)
                continue;
            const auto part = p.codec.take(p.control->value());
            if (!part)
                continue;
            const std::uint32_t mask = p.width >= 32 ? 0xFFFFFFFFu : ((1u << p.width) - 1u);
            // Clears the part's bits, then puts in the new ones. With raw 0x0140, setting the part
            // at shift 8 and width 8 to 2 gives 0x0040, then 0x0240. The mask keeps a value that
            // is too large out of the neighbouring bits.
            raw = (raw & ~(mask << p.shift)) | ((static_cast<std::uint32_t>(*part) & mask) << p.shift);
        }
        return static_cast<double>(raw);
    };
    holdOnFinish(f);
    return *w;
}

// `lineEdit` must be a QLineEdit. The field gets no adapter, so limits have no effect on it.
Field& CFormBinding::bindText(QObject* lineEdit, Parameter parameter, int maxLength)
{
    Field& f = addField();
    f.m_kind = Field::Kind::Text;
    f.m_parameter = parameter;
    auto* edit = qobject_cast<QLineEdit*>(lineEdit);
    Q_ASSERT(edit != nullptr);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    f.m_showText = [edit](const QString& text) { edit->setText(text); };
    f.m_takeText = [edit]() { return edit->text(); };
    Field* fp = &f;
    // textEdited, unlike textChanged, is not sent for setText(), so filling the edit does not
    // arrive here as a user's change.
    connect(edit, &QLineEdit::textEdited, this, [this, fp] {
        if (!isUpdating())
            userChanged(*fp);
    });
    return f;
}

// Either function may be empty: reads pass over a step without a read function, and a write counts
// a missing one as Ok.
Field& CFormBinding::step(std::function<BusCode()> read, std::function<BusCode()> write,
                          std::initializer_list<QObject*> controls)
{
    Field& f = addField();
    f.m_kind = Field::Kind::Step;
    f.m_readStep = std::move(read);
    f.m_writeStep = std::move(write);
    if (!f.m_readStep)
        f.m_live = false;
    for (QObject* c : controls) {
        ControlAdapter* adapter = adapt(c);
        f.m_controls.push_back(adapter);
        watch(f, adapter);
    }
    return f;
}

FlagId CFormBinding::newFlag()
{
    // Slots are only ever added, so an index handed out stays valid; the first flag gets 0.
    m_flags.push_back(false);
    return {static_cast<int>(m_flags.size()) - 1};
}

void CFormBinding::setFlag(FlagId flag, bool set)
{
    // An index outside the vector, such as the -1 of a default FlagId, is ignored here and reads
    // as not flagged in isFlagged().
    if (flag.index >= 0 && flag.index < static_cast<int>(m_flags.size()))
        m_flags[static_cast<std::size_t>(flag.index)] = set;
}

bool CFormBinding::isFlagged(const Field& field) const
{
    return isFlagged(FlagId{field.m_flag});
}

bool CFormBinding::isFlagged(FlagId flag) const
{
    return flag.index >= 0 && flag.index < static_cast<int>(m_flags.size()) &&
           m_flags[static_cast<std::size_t>(flag.index)];
}

// Does not call settle(), so the flag stays set even while the controls still show what was read.
void CFormBinding::touch(Field& field)
{
    setFlag(FlagId{field.m_flag});
    Q_EMIT changed();
}

void CFormBinding::recheck(Field& field)
{
    if (differs(field))
        setFlag(FlagId{field.m_flag});
    else
        settle(field.m_flag);
    Q_EMIT changed();
}

void CFormBinding::readOrder(std::initializer_list<Field*> order)
{
    m_readOrder.assign(order.begin(), order.end());
}

void CFormBinding::readOrder(std::vector<Field*> order)
{
    m_readOrder = std::move(order);
}

std::vector<Field*> CFormBinding::readSequence() const
{
    // Fields declared as A, B, C with a read order of just C are read as C, A, B. A field named
    // twice in the order is read twice.
    std::vector<Field*> sequence = m_readOrder;
    for (const auto& f : m_fields) {
        if (std::find(sequence.begin(), sequence.end(), f.get()) == sequence.end())
            sequence.push_back(f.get());
    }
    return sequence;
}

void CFormBinding::fail(const Field& field, BusCode code)
{
    // Recorded before the early return, so lastFailure() also names failures that the port reports
    // itself.
    m_lastFailure = &field;
    if (m_port != nullptr && m_port->reportsFailure(code))
        return;
    if (m_onFailure)
        m_onFailure(field, code);
}

// Call it under an Updating guard, or filling the controls would count as a user's edit. The
// snapshot must follow m_show, since it records what the controls then hold.
void CFormBinding::showValue(Field& field, double value)
{
    field.m_lastRead = value;
    field.m_hasRead = true;
    if (field.m_show)
        field.m_show(value);
    snapshot(field);
    if (field.m_blank) {
        // The unread state is lifted last, when the new value is already in the control.
        field.m_blank = false;
        for (ControlAdapter* c : field.m_controls)
            c->setUnread(false);
    }
}

BusCode CFormBinding::readAll()
{
    if (m_port == nullptr)
        return BusCode::NoLink;
    struct Got
    {
        Field* field;
        double value;
        QString text;
    };
    // Port answers wait here until the whole sequence has succeeded. Steps are not held back:
    // their read function runs at its place in the loop. A failure returns early and leaves flags
    // and m_loaded as they were.
    std::vector<Got> got;
    for (Field* f : readSequence()) {
        if (f->m_live || !gateOpen(f->m_readGate))
            continue;
        switch (f->m_kind) {
        case Field::Kind::Step: {
            if (!f->m_readStep)
                continue;
            const BusCode code = f->m_readStep();
            if (code != BusCode::Ok) {
                fail(*f, code);
                return code;
            }
            break;
        }
        case Field::Kind::Text: {
            const auto a = m_port->readText(f->m_parameter);
            if (!a) {
                fail(*f, a.code);
                return a.code;
            }
            got.push_back({f, 0, a.value});
            break;
        }
        case Field::Kind::Number: {
            const auto a = m_port->read(f->m_parameter, f->m_sign);
            if (!a) {
                fail(*f, a.code);
                return a.code;
            }
            got.push_back({f, a.value, {}});
            break;
        }
        }
    }
    {
        Updating guard(*this);
        for (const Got& g : got) {
            if (g.field->m_kind == Field::Kind::Text) {
                g.field->m_showText(g.text);
                g.field->m_hasRead = true;
                snapshot(*g.field);
            } else {
                showValue(*g.field, g.value);
            }
        }
    }
    // Live values come on the next ticks; until then they show nothing.
    for (const auto& f : m_fields) {
        // Only live numbers never read so far are blanked; one that has been read keeps its last
        // value through a later readAll().
        if (f->m_live && !f->m_hasRead && !f->m_blank && f->m_kind == Field::Kind::Number) {
            f->m_blank = true;
            for (ControlAdapter* c : f->m_controls)
                c->setUnread(true);
        }
    }
    clearFlags();
    m_loaded = true;
    return BusCode::Ok;
}

void CFormBinding::applyLimits()
{
    for (const auto& f : m_fields)
        holdWithinLimits(*f);
}

void CFormBinding::holdWithinLimits(Field& field)
{
    if (!field.m_limits || field.m_controls.empty())
        return;
    // Without the guard the clamp would come back as a user's edit and flag the field.
    Updating guard(*this);
    field.m_controls.front()->clamp(field.m_limits->first, field.m_limits->second);
}

// Fields written before a failure keep their flags as well, so the next attempt sends them again.
BusCode CFormBinding::writeChanged()
{
    if (m_port == nullptr)
        return BusCode::NoLink;
    for (const auto& fp : m_fields) {
        Field* f = fp.get();
        if (f->m_readOnly || !gateOpen(f->m_writeGate))
            continue;
        if (!f->m_always && !isFlagged(*f))
            continue;
        // Only what is written is held within its limits: a value the user did
        // not touch keeps showing what the device holds.
        holdWithinLimits(*f);
        BusCode code = BusCode::Ok;
        switch (f->m_kind) {
        case Field::Kind::Step:
            if (f->m_writeStep)
                code = f->m_writeStep();
            break;
        case Field::Kind::Text:
            code = m_port->writeText(f->m_parameter, f->m_takeText());
            break;
        case Field::Kind::Number: {
            const std::optional<double> value = f->m_take ? f->m_take() : std::nullopt;
            // A control that cannot say its value keeps what the device holds.
            const double v = value ? *value : f->m_lastRead;
            code = m_port->write(f->m_parameter, v);
            // Kept in step with the device, because a Word builds its next value on m_lastRead and
            // showLastRead() shows it.
            if (code == BusCode::Ok)
                f->m_lastRead = v;
            break;
        }
        }
        if (code != BusCode::Ok) {
            fail(*f, code);
            return code;
        }
        // What was written is what the device holds now.
        if (f->m_kind != Field::Kind::Step) {
            f->m_hasRead = true;
            snapshot(*f);
        }
    }
    clearFlags();
    return BusCode::Ok;
}

// Unlike readAll(), each number is shown as soon as it arrives, so those before a failure stay
// updated. Failures bypass fail(): neither the handler nor lastFailure() learns of them, only the
// caller.
BusCode CFormBinding::refreshLive(const Field** failed)
{
    if (m_port == nullptr)
        return BusCode::NoLink;
    for (Field* f : readSequence()) {
        if (!f->m_live || !gateOpen(f->m_readGate))
            continue;
        // For a field without controls this is false, so such a step is held back only by its flag
        // or gate.
        const bool editing = std::any_of(f->m_controls.begin(), f->m_controls.end(),
                                         [](const ControlAdapter* c) { return c->hasFocus(); });
        if (editing || isFlagged(*f))
            continue;
        if (f->m_kind == Field::Kind::Step) {
            const BusCode code = f->m_readStep ? f->m_readStep() : BusCode::Ok;
            if (code != BusCode::Ok) {
                if (failed != nullptr)
                    *failed = f;
                return code;
            }
            continue;
        }
        const auto a = m_port->read(f->m_parameter, f->m_sign);
        if (!a) {
            if (failed != nullptr)
                *failed = f;
            return a.code;
        }
        Updating guard(*this);
        showValue(*f, a.value);
    }
    return BusCode::Ok;
}

// Works from memory without using the port. Text fields and steps are left as they are.
void CFormBinding::showLastRead()
{
    Updating guard(*this);
    for (const auto& f : m_fields) {
        if (f->m_hasRead && f->m_kind == Field::Kind::Number)
            showValue(*f, f->m_lastRead);
    }
}

// Counts flags the page made with newFlag() too, even those no field carries.
bool CFormBinding::isModified() const
{
    return std::find(m_flags.begin(), m_flags.end(), true) != m_flags.end();
}

void CFormBinding::clearFlags()
{
    // Resets the values but keeps the slots, so every FlagId stays usable.
    std::fill(m_flags.begin(), m_flags.end(), false);
}

} // namespace form
