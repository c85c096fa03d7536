/*
 * Measures and places the flowing children of an object, either in a line or in a grid of equal
 * cells. Layout asks for a width, then for the height at a given width, and finally calls Arrange
 * with the settled rectangle, which hands each child its slot through Layout::Place. A stack works
 * out its children's widths in the same way for measuring heights and for arranging, so that both
 * agree at the same width. A grid ignores its children's own sizes and needs only their number.
 */
#include "engine/layout/layout_groups.h"

#include <numeric>

#include "engine/layout/layout.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

// Stretch and Between lead with 0, like Start. A negative spare is kept: -20 gives -10 for Center,
// so the content sticks out equally on both sides.
float Lead(Alignment alignment, float spare) {
  return alignment == Alignment::Center ? spare / 2 : alignment == Alignment::End ? spare : 0;
}

// An explicit grow applies on either axis and outranks Fill, which counts as a weight of 1.
float Growth(const SceneObject& child, Axis axis) {
  return child.Rules().grow > 0 ? child.Rules().grow : child.Rules().On(axis) == Sizing::Fill ? 1 : 0;
}

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

// `offset` runs right and down from the area's top left corner.
Rect Slot(const Rect& area, Vector2 offset, Vector2 size) {
  // Offsets run down while y points up, so the height is subtracted too: in an area from (0, 0) to
  // (300, 200), offset (10, 20) and size (50, 30) give a slot from (10, 150) to (60, 180).
  const Vector2 corner{area.min.x + offset.x, area.max.y - offset.y - size.y};
  return {corner, corner + size};
}

}  // namespace

void LayoutGroup::Bind(Binder& b) {
  b("padding", padding);
  b("justify", justify);
}

void Stack::Bind(Binder& b) {
  LayoutGroup::Bind(b);
  b("gap", gap);
  b("align", align);
}

// The test also keeps count - 1 from wrapping around for an empty stack. Three children with a gap
// of 10 have 20 in gaps.
float Stack::Gaps(size_t count) const { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// Lengths of 40, 60 and 50 with a gap of 10 take 170 along the direction, but 60 across it, where
// the longest decides.
float Stack::Extent(Axis axis, const std::vector<float>& lengths) const {
  if (axis == direction) return Sum(lengths) + Gaps(lengths.size());
  return lengths.empty() ? 0 : std::ranges::max(lengths);
}

float Stack::MeasureWidth() const {
  std::vector<float> widths;
  for (SceneObject* child : Layout::FlowingChildren(Object())) widths.push_back(Layout::PreferredWidth(*child));
  return Extent(Axis::X, widths) + padding.Horizontal();
}

float Stack::MeasureHeight(float width) const {
  const Objects children = Layout::FlowingChildren(Object());
  std::vector<float> lengths = Widths(children, width - padding.Horizontal());
  // Each entry is read as the child's width and then overwritten with its height.
  for (size_t i = 0; i < children.size(); ++i) lengths[i] = Layout::PreferredHeight(*children[i], lengths[i]);
  return Extent(Axis::Y, lengths) + padding.Vertical();
}

std::vector<float> Stack::Widths(const Objects& children, float room) const {
  std::vector<float> widths;
  for (SceneObject* child : children) {
    // In a column, a child of open width takes the full room under any alignment, and Stretch
    // widens even a child of fixed width, within its limits.
    const bool spans = direction == Axis::Y && (align == Alignment::Stretch || Layout::IsFlexible(*child, Axis::X) ||
                                                child->Rules().On(Axis::X) == Sizing::Fill);
    widths.push_back(spans ? Layout::Limited(*child, Axis::X, room) : Layout::PreferredWidth(*child));
  }
  if (direction == Axis::X) ShareOut(children, room, widths);
  return widths;
}

// Growing children split what the others leave. In a row that is too narrow, texts and containers give way.
void Stack::ShareOut(const Objects& children, float room, std::vector<float>& lengths) const {
  const auto yields = [this](const SceneObject& child) {
    return direction == Axis::X && Layout::IsFlexible(child, Axis::X);
  };
  float growth = 0;
  float yielding = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // Growing children are zeroed before the sums, so their own lengths neither use up the room
    // nor count as yielding.
    if (Growth(*children[i], direction) > 0) lengths[i] = 0;
    growth += Growth(*children[i], direction);
    yielding += yields(*children[i]) ? lengths[i] : 0;
  }
  // With a room of 300, a gap of 10, one child of 100 and two growing by 1 and 2, 180 is spare and
  // they get 60 and 120. A negative share ends at the child's minimum.
  const float spare = room - Extent(direction, lengths);
  for (size_t i = 0; i < children.size(); ++i) {
    if (const float share = Growth(*children[i], direction); share > 0) {
      lengths[i] = Layout::Limited(*children[i], direction, spare * share / growth);
    } else if (spare < 0 && yielding > 0 && yields(*children[i])) {
      // All that yield shrink by one factor: 80 fixed beside 100 and 60 yielding in a room of 200
      // without gaps is 40 too much, so the factor is 0.75 and they become 75 and 45.
      lengths[i] = Layout::Limited(*children[i], direction, lengths[i] * (1 + spare / yielding));
    }
  }
}

void Stack::Arrange(const Rect& area) const {
  const Rect inner = area.Inset(padding);
  const Objects children = Layout::FlowingChildren(Object());
  const std::vector<float> widths = Widths(children, inner.Width());
  std::vector<float> heights;
  for (size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    const bool spans =
        direction == Axis::X && (align == Alignment::Stretch || child.Rules().On(Axis::Y) == Sizing::Fill);
    heights.push_back(spans ? Layout::Limited(child, Axis::Y, inner.Height())
                            : Layout::PreferredHeight(child, widths[i]));
  }
  // Only after the widths are final, since the heights shared out here start from what each child
  // needs at its width.
  if (direction == Axis::Y) ShareOut(children, inner.Height(), heights);

  const Axis across = direction == Axis::X ? Axis::Y : Axis::X;
  // Taken from the final lengths, because limits in ShareOut can leave room over or let the
  // children overflow.
  const float spare = Along(inner.Size(), direction) - Extent(direction, direction == Axis::X ? widths : heights);
  const bool spreads = justify == Alignment::Between && children.size() > 1 && spare > 0;
  // Between adds the spare to the gaps: three children with a gap of 10 and 60 to spare are 40
  // apart. A single child or an overflowing stack keeps the plain gap and starts at the edge.
  const float step = gap + (spreads ? spare / static_cast<float>(children.size() - 1) : 0);
  Vector2 offset{0, 0};
  Along(offset, direction) = Lead(justify, spare);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 size{widths[i], heights[i]};
    Along(offset, across) = Lead(align, Along(inner.Size() - size, across));
    Layout::Place(*children[i], Slot(inner, offset, size));
    Along(offset, direction) += Along(size, direction) + step;
  }
}

void Grid::Bind(Binder& b) {
  LayoutGroup::Bind(b);
  b("cell", cell);
  b("gap", gap);
  b("columns", columns);
}

int Grid::Count() const { return static_cast<int>(Layout::FlowingChildren(Object()).size()); }

int Grid::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // A row has one gap fewer than cells, so one is added before dividing: 320 wide without padding,
  // cells of 100 and gaps of 10 give 330 / 110, or 3. The 0.01 keeps rounding from losing a column
  // that just fits, and the divisor is at least 1.
  const float fitting = (width - padding.Horizontal() + gap.x + 0.01f) / std::max(1.0f, cell.x + gap.x);
  return std::max(1, static_cast<int>(fitting));
}

float Grid::Span(Axis axis, int cells) const {
  // Three cells of 100 with gaps of 10 span 320. Zero is handled apart, as it would otherwise give
  // minus one gap.
  return cells == 0 ? 0 : static_cast<float>(cells) * Along(cell + gap, axis) - Along(gap, axis);
}

// With no column count set, it asks for the width of all children in a single row.
float Grid::MeasureWidth() const { return Span(Axis::X, columns > 0 ? columns : Count()) + padding.Horizontal(); }

float Grid::MeasureHeight(float width) const {
  const int perRow = ColumnsIn(width);
  // Rounds up to whole rows: 7 children at 3 per row need 3.
  return Span(Axis::Y, (Count() + perRow - 1) / perRow) + padding.Vertical();
}

void Grid::Arrange(const Rect& area) const {
  const Rect inner = area.Inset(padding);
  const auto children = Layout::FlowingChildren(Object());
  const int count = static_cast<int>(children.size());
  // Takes the outer width, since ColumnsIn subtracts the padding itself.
  const int perRow = ColumnsIn(area.Width());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Each row is justified by its own cells: in an inner width of 320 with cells of 100, a
    // centred last row with one cell starts at 110.
    const float lead = Lead(justify, inner.Width() - Span(Axis::X, std::min(perRow, count - row * perRow)));
    const Vector2 offset = (cell + gap) * Vector2{static_cast<float>(i % perRow), static_cast<float>(row)};
    Layout::Place(*children[static_cast<size_t>(i)], Slot(inner, {offset.x + lead, offset.y}, cell));
  }
}

}  // namespace velmora::engine
