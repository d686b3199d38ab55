.import QtQuick 2.12 as QtQuick
.import "axismath.js" as AxisMath

// One axis's ticks: its spacing and the live tick items, kept in ascending
// order of location. Each Axis imports its own copy of this script.

var gaps = [1, 2, 5]
var gap = 1
var m = 0
var px_per_tick = AxisMath.pxPerTick
var data_per_tick = 20
var tickComponent = null
var ticks = []

function selectComponent() {
    var file = axis.isx ? "XTick.qml" : (axis.islog ? "YLogTick.qml" : "YTick.qml")
    tickComponent = Qt.createComponent(file)
    if (tickComponent.status === QtQuick.Component.Error)
        console.warn("cannot load " + file + ": " + tickComponent.errorString())
}

function updateSpacing() {
    var labels = AxisMath.labelling(axis)
    if (labels === null)
        return
    gap = labels.gap
    m = labels.m
    data_per_tick = labels.dataPerTick
    axis.offsetPrecision = labels.offsetPrecision
    axis.offset = labels.offset
    axis.decimals = labels.decimals
}

function makeTick(loc) {
    if (tickComponent === null || tickComponent.status !== QtQuick.Component.Ready)
        return null
    var tick = tickComponent.createObject(axis, {
        loc: loc, offset: axis.offset, decimals: axis.decimals
    })
    if (tick === null)
        return null
    // Bindings, so that every tick follows a new scale by itself.
    if (axis.isx)
        tick.x = Qt.binding(function() { return axis.data2px(tick.loc) - tick.width / 2 })
    else
        tick.y = Qt.binding(function() { return axis.height - axis.data2px(tick.loc) - tick.height / 2 })
    tick.exp = Qt.binding(function() { return axis.unitsExp })
    return tick
}

function updateTicks() {
    var locations = []
    if (AxisMath.spacing(axis.ddata, axis.dpx) !== null)
        locations = AxisMath.tickLocations(axis.view0, axis.dview, data_per_tick, m)
    var plan = AxisMath.mergeTicks(ticks.map(function(t) { return t.loc }), locations)
    for (var i = 0; i < plan.drop.length; ++i)
        ticks[plan.drop[i]].destroy()
    var kept = []
    for (var j = 0; j < plan.order.length; ++j) {
        var step = plan.order[j]
        if (step.index !== undefined) {
            var tick = ticks[step.index]
            tick.decimals = axis.decimals
            tick.offset = axis.offset
            kept.push(tick)
        } else {
            var made = makeTick(step.loc)
            if (made !== null)
                kept.push(made)
        }
    }
    ticks = kept
}

function updateAxis() {
    updateSpacing()
    updateTicks()
}
