#pragma once

// The form binding: joins controls to device parameters.
//
// A page declares, once, which control shows which parameter through which
// codec, within which limits and under which firmware gate. The binding then
// owns what every page would otherwise repeat:
//   - change flags: a user's change flags its field; filling controls never does,
//     and a field whose controls show again what was read is no longer flagged,
//     so that "modified" means a value differs from the device's;
//   - the read: fields in read order, all or nothing - the first failed read
//     stops it, nothing is shown, and the page stays unloaded;
//   - the write: flagged fields in write order, after the limits are applied;
//     the first failed or refused write stops it and every flag stays set;
//   - limits: applied when an edit loses focus or takes Enter, and before a write;
//   - live values: read on idle ticks, but never over a control the user is
//     editing or a change that waits to be written.
//
//   form.bind(m_timeZone, numbers.timeZone, codec::IndexFrom(-12));
//   form.bind(m_buzzerStart, numbers.buzzerStart, codec::MinuteOfDay());
//   form.bind(m_summerTimeDays, numbers.summerTimeDays).within(0, 14);
//   form.bindWord(numbers.logo).part(m_logoBrightness, 0, 8, codec::PercentByte()).part(m_logoMode, 8, 8);
//   form.bind(m_clock, numbers.time, codec::MinuteOfDay()).live();
//
// Declaration order is write order; readOrder() can give another read order.
// Pages with records of their own (lists of switching times, curves) add steps:
// a read and a write function that run at their place in the order and share
// the flags, gates and stop-at-the-first-failure rules.

#include "widgets/form/Codec.h"
#include "widgets/form/ControlAdapter.h"
#include "widgets/form/ParameterPort.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace form {

class CFormBinding;

// One change flag; fields that belong together share one.
struct FlagId
{
    int index = -1;
};

class Field
{
public:
    // Holds the first control's number within [low, high] on focus loss, Enter and write.
    Field& within(double low, double high);
    // Read and write only while the gate holds (firmware gates).
    Field& when(std::function<bool()> gate);
    Field& readWhen(std::function<bool()> gate);
    Field& writeWhen(std::function<bool()> gate);
    // Use a shared change flag instead of the field's own.
    Field& flaggedBy(FlagId flag);
    // Read by refreshLive() on idle ticks, not by readAll().
    Field& live();
    // Shown, never written.
    Field& readOnly();
    // Written on every write, flagged or not (a value the device expects each time).
    Field& always();

    [[nodiscard]] const Parameter& parameter() const { return m_parameter; }

private:
    friend class CFormBinding;
    friend class Word;
    enum class Kind
    {
        Number,
        Text,
        Step
    };

    Kind m_kind = Kind::Number;
    Parameter m_parameter;
    Sign m_sign = Sign::Unsigned;
    std::vector<ControlAdapter*> m_controls;
    std::function<void(double)> m_show;
    std::function<std::optional<double>()> m_take;
    std::function<void(const QString&)> m_showText;
    std::function<QString()> m_takeText;
    std::function<devlink::BusCode()> m_readStep;
    std::function<devlink::BusCode()> m_writeStep;
    std::optional<std::pair<double, double>> m_limits;
    std::function<bool()> m_readGate;
    std::function<bool()> m_writeGate;
    int m_flag = -1;
    bool m_live = false;
    bool m_readOnly = false;
    bool m_always = false;
    double m_lastRead = 0;
    bool m_hasRead = false;
    // What the controls showed once the value read (or written) was put in.
    std::vector<QVariant> m_shown;
    bool m_blank = false; // a live value not read yet: its controls show nothing
    QString m_lastText;
};

// A parameter that holds several controls in bit fields of one word. A part
// the user has not changed keeps the bits read from the device, so an
// unknown value survives a write of its neighbours.
class Word
{
public:
    Word& part(QObject* control, int shift, int width, Codec codec = codec::Number());
    Field& field() { return *m_field; }
    // The Field modifiers, for chaining.
    Word& within(double low, double high);
    Word& when(std::function<bool()> gate);

private:
    friend class CFormBinding;
    struct Part
    {
        ControlAdapter* control{};
        int shift{};
        int width{};
        Codec codec;
        bool edited = false;
    };
    CFormBinding* m_form = nullptr;
    Field* m_field = nullptr;
    std::vector<Part> m_parts;
};

class CFormBinding : public QObject
{
    Q_OBJECT
public:
    explicit CFormBinding(QObject* parent = nullptr);
    ~CFormBinding() override;

    void setPort(IParameterPort* port) { m_port = port; }
    [[nodiscard]] IParameterPort* port() const { return m_port; }

    // One control, one parameter. `decimals` is for line edits that show numbers.
    Field& bind(QObject* control, Parameter parameter, const Codec& codec = codec::Number(),
                int decimals = -1);
    // Several controls, one parameter, with the page's own mapping.
    Field& bind(std::initializer_list<QObject*> controls, Parameter parameter, Sign sign,
                std::function<void(double)> show, std::function<std::optional<double>()> take);
    // A word whose bit fields are shown by several controls.
    Word& bindWord(Parameter parameter, Sign sign = Sign::Unsigned);
    // A text parameter, at most `maxLength` characters (0: no limit).
    Field& bindText(QObject* lineEdit, Parameter parameter, int maxLength = 0);
    // A step of the page's own; `controls` flag it when the user changes them.
    Field& step(std::function<devlink::BusCode()> read, std::function<devlink::BusCode()> write,
                std::initializer_list<QObject*> controls = {});

    [[nodiscard]] FlagId newFlag();
    void setFlag(FlagId flag, bool set = true);
    [[nodiscard]] bool isFlagged(const Field& field) const;
    [[nodiscard]] bool isFlagged(FlagId flag) const;
    // Marks a field changed, as a user's edit would.
    void touch(Field& field);
    // After the page put a value into a field's controls itself: the field is
    // flagged while its controls differ from what was read, and no longer
    // flagged once it and the fields that share its flag show that again.
    void recheck(Field& field);

    // Reads in another order than the declaration (the fields not named follow).
    void readOrder(std::initializer_list<Field*> order);
    void readOrder(std::vector<Field*> order);

    // Reads every readable field whose gate holds. All or nothing.
    devlink::BusCode readAll();
    // Writes the flagged fields in order. Clears the flags only when all succeeded.
    devlink::BusCode writeChanged();
    // Reads the live fields that nobody is editing, in read order; the first
    // failure stops it, and `failed` (when given) names the field.
    devlink::BusCode refreshLive(const Field** failed = nullptr);
    // Holds every field with limits within them.
    void applyLimits();
    // Shows the last values read again (after a page changed a gate).
    void showLastRead();

    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }
    [[nodiscard]] bool isModified() const;
    void clearFlags();
    // True while the binding or the page fills controls.
    [[nodiscard]] bool isUpdating() const
    {
        return m_updating > 0 || (m_pageUpdating != nullptr && *m_pageUpdating);
    }
    // The page's own updating flag: while it is set, control notifications
    // are the page filling its controls, not the user.
    void setPageUpdating(const bool* flag) { m_pageUpdating = flag; }
    // Whether the field's controls show something other than what was read.
    [[nodiscard]] bool differs(const Field& field) const;

    // The field whose read or write failed last (reported or not), or null.
    [[nodiscard]] const Field* lastFailure() const { return m_lastFailure; }

    // What to do with a failure the device did not already report to the user;
    // by default tellFailure().
    static void tellFailure(const Field& field, devlink::BusCode code);
    void setFailureHandler(std::function<void(const Field&, devlink::BusCode)> handler)
    {
        m_onFailure = std::move(handler);
    }

    // Fills controls without flagging anything.
    class Updating
    {
    public:
        explicit Updating(CFormBinding& form) : m_form(form) { ++m_form.m_updating; }
        ~Updating() { --m_form.m_updating; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        CFormBinding& m_form;
    };

Q_SIGNALS:
    // The user changed a bound control.
    void changed();

private:
    friend class Word;
    Field& addField();
    ControlAdapter* adapt(QObject* control, int decimals = -1);
    void watch(Field& field, ControlAdapter* control, std::function<void()> also = {});
    void holdOnFinish(Field& field);
    void fail(const Field& field, devlink::BusCode code);
    [[nodiscard]] static bool gateOpen(const std::function<bool()>& gate) { return !gate || gate(); }
    [[nodiscard]] std::vector<Field*> readSequence() const;
    void showValue(Field& field, double value);
    void holdWithinLimits(Field& field);
    // Remembers what the field's controls show now as the device's value.
    void snapshot(Field& field);
    // Clears a flag whose fields all show again what was read.
    void settle(int flag);
    // A user's edit of the field: flag it, settle, tell the page.
    void userChanged(Field& field);

    IParameterPort* m_port = nullptr;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::unique_ptr<Word>> m_words;
    std::vector<std::unique_ptr<ControlAdapter>> m_adapters;
    std::vector<Field*> m_readOrder;
    std::vector<bool> m_flags;
    std::function<void(const Field&, devlink::BusCode)> m_onFailure;
    const Field* m_lastFailure = nullptr;
    int m_updating = 0;
    const bool* m_pageUpdating = nullptr;
    bool m_loaded = false;
};

} // namespace form
