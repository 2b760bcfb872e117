#pragma once
// Automatic axis scaling: the chart control our charts are drawn with does not fit its
// axes to the points, so every chart of the program fits them here, to the smallest and
// largest shown value, with ticks at a 1, 2 or 5 times a power of ten.

// What an axis shows: its ends, the distance between ticks, the first tick and how many
// decimals a tick label needs.
struct TAxisScale {
    double Min = 0.0;
    double Max = 1.0;
    double Step = 0.2;
    double FirstTick = 0.0;
    int Decimals = 1;
};

// The scale for values from lo to hi with at most maxTicks intervals. With roundEnds the
// ends move out to the nearest ticks (a value axis); without, the ends are the values
// themselves and the ticks fall inside them (an axis that shows a chosen stretch, such as
// a range window). A single value gets a span around it; no finite value gives 0..1.
TAxisScale NiceAxisScale(double lo, double hi, int maxTicks, bool roundEnds);
// The nice step, 1, 2 or 5 times a power of ten, at least span / maxTicks.
double NiceStep(double span, int maxTicks);
