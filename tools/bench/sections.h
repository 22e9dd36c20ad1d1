#pragma once

namespace Korvane::Gushmore {

/// Each prints one section of the report, and expects a process of its own.
void MeasureFrames();
void MeasureLaunch();
void MeasureScenes();
void MeasureDialogs();
void MeasureMemory();
void MeasureMinimised();
void MeasureDriver();
void MeasureSaving();

}  // namespace Korvane::Gushmore
