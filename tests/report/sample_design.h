#pragma once

#include "report/report.h"

namespace report_test {

// The worked example of the straight highway (Form1 inputs, Form2's calculated
// texts), with a chosen LA, a work area and results typed as a designer might.
inline report::ReportData WorkedExample() {
    report::ReportData d;
    d.txtPro = QStringLiteral("KRV-2024/17a");
    d.Text1 = QStringLiteral("5000");
    d.Text2 = QStringLiteral("60");
    d.Text3 = QStringLiteral("10");
    d.Text6 = QStringLiteral("1");
    d.Text4 = QStringLiteral("50");
    d.Text5 = QStringLiteral("8");
    d.Text7 = QStringLiteral("12");
    d.txtRad = QStringLiteral("1000");
    d.optFore = true;
    d.optLane1 = true;
    d.optStr = true;
    d.Flare2 = true;
    d.txtFlare = QStringLiteral("17.31624");
    d.txtLR = QStringLiteral("400");
    d.txtLamin = QStringLiteral("26");
    d.txtLamax = QStringLiteral("30");
    d.txtLa = QStringLiteral("28");
    d.txtLWA = QStringLiteral("300");
    d.txtKRV1 = QStringLiteral("179");
    d.txtKRV2 = QStringLiteral("145");
    d.txtLOBN = QStringLiteral("624");
    return d;
}

} // namespace report_test
