/*
 * Builds the parameter table of a simulated device from its profile, the firmware number and a map
 * of overrides. build() fills the table in stages: single parameters, repeated blocks, light
 * programs written into those blocks, texts and the accessory bus. The overrides act twice, since
 * one for a block descriptor already changes the shape in which the block is laid out, and all of
 * them are written over the finished table at the end.
 */
#include "LayoutBuilder.h"

#include "LightCurve.h"

#include <QSet>

CLayoutBuilder::CLayoutBuilder(const DeviceProfile& profile, int firmware, const QMap<int, qint64>& overrides)
    : m_profile(profile), m_firmware(firmware), m_overrides(overrides)
{}

CParameterTable CLayoutBuilder::build()
{
    CParameterTable table;
    addSingles(table);
    for (const BlockSpec& block : m_profile.blocks) {
        if (present(block))
            addBlock(table, block);
    }
    // Has to follow the blocks, because a light program only fills in parameters it finds in the
    // table.
    for (const LightProgramSpec& item : m_profile.lightPrograms)
        addLightProgram(table, item);
    addTexts(table);
    if (m_profile.hasAccessoryBus)
        addAccessoryBus(table);
    // Runs last so that an override wins over whatever the profile gave. A known parameter is
    // copied first and so keeps its kind, limits and motion, unless it was a block.
    for (auto it = m_overrides.constBegin(); it != m_overrides.constEnd(); ++it) {
        Parameter* known = table.find(it.key());
        Parameter parameter = known ? *known : Parameter{};
        // A number given for a text makes that parameter a number.
        if (!known || known->kind == ParameterKind::Block) {
            // The limits admit any 32-bit number, read as signed or unsigned.
            parameter.kind = ParameterKind::Setting;
            parameter.data.clear();
            parameter.minimum = -0x80000000LL;
            parameter.maximum = 0xFFFFFFFF;
        }
        parameter.value = it.value();
        parameter.centre = it.value();
        table.put(it.key(), parameter);
    }
    return table;
}

CLayoutBuilder::Shape CLayoutBuilder::shapeOf(const BlockSpec& block) const
{
    // An overridden descriptor is unpacked from its low three bytes: 0x0A0218 means 24 elements
    // per bank, 2 banks and a stride of 10. Layout and light programs both ask here, so they agree
    // on the shape.
    const auto it = m_overrides.constFind(block.base + kDescriptorOffset);
    if (it == m_overrides.constEnd())
        return {block.perBank, block.banks, block.stride};
    const auto v = static_cast<quint32>(it.value());
    return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>((v >> 16) & 0xFF)};
}

void CLayoutBuilder::addSingles(CParameterTable& table) const
{
    for (const SingleSpec& s : m_profile.singles) {
        // Both ends of the firmware range are included.
        if (m_firmware < s.since || m_firmware > s.until)
            continue;
        Parameter p;
        p.kind = s.kind;
        p.value = s.value;
        p.centre = s.value;
        p.minimum = s.minimum;
        p.maximum = s.maximum;
        p.motion = s.motion;
        p.step = s.step;
        p.data = s.data;
        table.define(s.number, p, QStringLiteral("single"));
    }
}

void CLayoutBuilder::addBlock(CParameterTable& table, const BlockSpec& block) const
{
    const Shape shape = shapeOf(block);
    Parameter descriptor;
    descriptor.kind = ParameterKind::Fixed;
    descriptor.value = descriptorValue(shape.perBank, shape.banks, shape.stride);
    table.define(block.base + kDescriptorOffset, descriptor, block.role + QStringLiteral(" descriptor"));
    // An empty block still has its descriptor, defined above, but no elements.
    if (shape.perBank == 0)
        return;

    // A negative firstSlot means that the slots begin at the block's base.
    const int first = block.firstSlot >= 0 ? block.firstSlot : block.base;
    // Collects the slots of one element: the whole stride, and also fields that lie outside it.
    // Being a set, it defines a slot named by both only once.
    QSet<int> slots;
    for (int slot = first; slot < first + shape.stride; ++slot)
        slots.insert(slot);
    for (const FieldSpec& f : block.fields)
        slots.insert(f.slot);

    for (int i = 0; i < shape.perBank * shape.banks; ++i) {
        // Elements lie a stride apart and banks 1000 apart: with 24 per bank and a stride of 10,
        // element 30 is the seventh of the second bank, at 6 * 10 + 1000 = 1060.
        const int offset = (i % shape.perBank) * shape.stride + (i / shape.perBank) * 1000;
        for (int slot : std::as_const(slots)) {
            Parameter p;
            const FieldSpec* f = nullptr;
            // The search does not stop at a match, so of several fields for one slot the last
            // counts. A slot without a field becomes a parameter with default values.
            for (const FieldSpec& candidate : block.fields) {
                if (candidate.slot == slot)
                    f = &candidate;
            }
            if (f) {
                // A field newer than the firmware leaves its slot out of the table altogether,
                // rather than defining it with defaults.
                if (m_firmware < f->since)
                    continue;
                p.kind = f->kind;
                // Elements beyond the list take the field's common value.
                p.value = i < f->perElement.size() ? f->perElement.at(i) : f->value;
                p.minimum = f->minimum;
                p.maximum = f->maximum;
                p.motion = f->motion;
                // Only the elements in use move; the others rest at their value.
                p.step = i < f->perElement.size() ? f->step : 0;
                p.motionArgument = i; // the element number (a light channel follows its curve)
                // A block field holds bytes only in the elements that have some;
                // in the others the slot stays a plain setting.
                if (p.kind == ParameterKind::Block) {
                    p.data = f->data.value(i);
                    // Null is not the same as empty here: an element given empty bytes remains a
                    // block.
                    if (p.data.isNull())
                        p.kind = ParameterKind::Setting;
                }
            }
            p.centre = p.value;
            table.define(static_cast<quint16>(offset + slot), p,
                         QStringLiteral("%1 %2").arg(block.role).arg(i));
        }
    }
}

const BlockSpec* CLayoutBuilder::blockAt(int base) const
{
    // Absent blocks are passed over even when their base matches. The pointer refers into the
    // profile and is not the caller's to delete.
    for (const BlockSpec& block : m_profile.blocks) {
        if (block.base == base && present(block))
            return &block;
    }
    return nullptr;
}

void CLayoutBuilder::addLightProgram(CParameterTable& table, const LightProgramSpec& item) const
{
    // A light program whose block is not present adds nothing.
    const BlockSpec* block = blockAt(item.blockBase);
    if (!block)
        return;
    const Shape shape = shapeOf(*block);
    for (int i = 0; i < shape.perBank * shape.banks; ++i) {
        // Must be the same arithmetic as in addBlock(), or the lookups below would miss the
        // element's parameters.
        const int offset = (i % shape.perBank) * shape.stride + (i / shape.perBank) * 1000;
        const int channel = item.firstChannel + i;
        // The count goes into the mode word shifted by four bits: 6 points give 0x08 | 0x60 =
        // 0x68.
        const int count = lightcurve::pointCount(channel);
        // Mode word: dimmable (bit 3) and the number of points (bits 4 to 8).
        if (Parameter* mode = table.find(static_cast<quint16>(offset + item.modeSlot)))
            mode->value = mode->centre = 0x08 | (count << 4);
        // Times and values each take every second slot: with timeSlot 5, point 3 has its time in
        // slot 11. A slot that is not in the table is skipped, not created.
        for (int n = 0; n < count && n < item.maxPoints; ++n) {
            const lightcurve::Point point = lightcurve::point(channel, n);
            if (Parameter* time = table.find(static_cast<quint16>(offset + item.timeSlot + 2 * n)))
                time->value = time->centre = point.minute;
            if (Parameter* value = table.find(static_cast<quint16>(offset + item.valueSlot + 2 * n)))
                value->value = value->centre = point.percent * item.valueScale;
        }
        if (Parameter* source = table.find(static_cast<quint16>(offset + item.copySourceSlot)))
            source->value = source->centre = 0;
    }
}

void CLayoutBuilder::addTexts(CParameterTable& table) const
{
    for (const TextSpec& item : m_profile.texts) {
        for (int n = 0; n < item.count; ++n) {
            Parameter p;
            p.kind = ParameterKind::Block;
            // Past the end of the list value(n) gives an empty string, so the numbers up to count
            // are defined even when fewer texts are given.
            p.data = item.texts.value(n).toLatin1();
            table.define(item.first + n, p, QStringLiteral("text"));
        }
    }
    for (const auto& [number, bytes] : m_profile.byteBlocks) {
        Parameter p;
        p.kind = ParameterKind::Block;
        p.data = bytes;
        table.define(number, p, QStringLiteral("bytes"));
    }
}

void CLayoutBuilder::addAccessoryBus(CParameterTable& table) const
{
    const auto count = static_cast<int>(m_profile.accessories.size());
    Parameter number;
    number.kind = ParameterKind::Fixed;
    number.value = count;
    table.define(accessorybus::kCount, number, QStringLiteral("accessory bus"));
    Parameter selector;
    selector.kind = ParameterKind::Selector;
    // The selector runs from 0 to count - 1; without accessories the maximum stays 0 instead of
    // becoming -1.
    selector.maximum = qMax(count - 1, 0);
    table.define(accessorybus::kSelect, selector, QStringLiteral("accessory bus"));
    Parameter record;
    record.kind = ParameterKind::Accessory;
    table.define(accessorybus::kRecord, record, QStringLiteral("accessory bus"));
    // The settings of the selected accessory.
    Parameter setting;
    // One parameter serves as the pattern for the whole run of consecutive numbers; it carries
    // only its kind, no value of its own.
    setting.kind = ParameterKind::AccessorySetting;
    for (int n = 0; n < accessorybus::kSettings; ++n)
        table.define(accessorybus::kFirstSetting + n, setting, QStringLiteral("accessory bus"));
}
