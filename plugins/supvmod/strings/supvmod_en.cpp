#include "plugins/supvmod/edition.h"

#include <iterator>

namespace supvmod {

const fw::TStringEintrag StringsEnglisch[] = {
    {1, "Monitoring"}, {5, "<unassigned>"}, {34, "DSfG references"}, {35, "Entity to use"},
    {153, "Name"}, {154, "Source"}, {159, "&Message processing"}, {160, "Linking of messages"},
    {161, "Group no."}, {162, "Kind"}, {163, "switched off"}, {164, "Group without acknowledgement"},
    {165, "Group with acknowledgement"}, {166, "Logbook no."}, {167, "Drive signalling device"},
    {168, "Attention type"}, {169, "Alarm"}, {170, "Warning"}, {171, "Note"}, {172, "Raise attention on:"},
    {173, "I-switch function"}, {174, "none"}, {175, "suppress remote messages"},
    {176, "suppress all messages"}, {177, "Collective message %s"}, {178, "Group message %s"},
    {179, "Held message %s"}, {180, "any message comes"}, {181, "any message goes"},
    {182, "group message comes"}, {183, "group message goes"}, {190, "Single messages"},
    {191, "Message no."}, {192, "Priority"}, {193, "Blocking mark"}, {194, "Minimum standing time"},
    {195, "Entry in logbook/fault list"}, {196, "Group membership"}, {198, "Hysteresis"},
    {199, "as upper limit"}, {200, "Observation period"}, {201, "minute"}, {202, "minutes"},
    {203, "Limit no."}, {204, "Gradient no."}, {205, "Delete this single message"},
    {206, "All single messages are in use.\nPlease delete another message first!"},
    {240, "General"}, {241, "Drive status LED"}, {242, "Hold time"}, {243, "I-switch input"},
    {244, "Acknowledgement input"}, {245, "Acknowledgement input of signalling device"},
    {281, "DSfG representation board"}, {282, "DSfG representation channel"},
    {284, "Do not query converters"}, {295, "Show extended functions"}, {296, "no parameters to set"},
    {297, "Hourly limit"}, {298, "Range limit"}, {299, "Hourly limit no."}, {300, "Range limit no."},
    {301, "upper limit"}, {302, "DSfG for Info-KV"}, {307, "lower limit"}, {308, "upper limit"},
    {309, "Flow (alternative)"}, {311, "Acknowledgement behaviour"}, {312, "after DIN 19235"},
    {313, "Standard"}, {344, "Show turbine lubrication"}, {396, "Freeze"}, {408, "DSfG for Info-KV (original)"},
};
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

} // namespace supvmod
