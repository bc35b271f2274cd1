/*
 * Pins down the stored byte format of Archive and its behaviour on damaged input. Most tests store
 * values, compare the bytes with a literal and load them back; others feed hand-made or altered
 * bytes and check the kind of the ArchiveError. Objects go through a SerialClassRegistry, which
 * finds the class by its stored name, and classes and objects share one sequence of indices in the
 * order they are met. The last tests store to a sink and load from a source, piece by piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "project/archive/Archive.h"

using namespace grapher;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A small stored class: one int member.
class Point : public SerialObject {
 public:
  // One static description serves both the registry and GetRuntimeClass. The schema 256 is 0x0100,
  // which appears in the records as the bytes 00 01.
  static const SerialClass& Class() {
    static const SerialClass c{"CPoint", 256, [] { return std::make_unique<Point>(); }};
    return c;
  }
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  // The same method stores and loads; the archive's direction decides which.
  void Serialize(Archive& archive) override { archive.Io(value); }
  std::int32_t value = 0;
};

// A second class with no members, so its records consist of tags alone. It serves to test class
// mismatches and a class that gets a high index.
class Other : public SerialObject {
 public:
  static const SerialClass& Class() {
    static const SerialClass c{"COther", 1, [] { return std::make_unique<Other>(); }};
    return c;
  }
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive&) override {}
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Only an ArchiveError is caught; another exception goes on to the test framework. The value
// returned after ADD_FAILURE merely completes the function, as the test has failed by then.
ArchiveError::Kind FailureOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const ArchiveError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "load did not fail";
  return ArchiveError::Kind::EndOfFile;
}

}  // namespace

TEST(Archive, WordsBoolsFloatsDoublesAndTimesRoundTrip) {
  Archive out;
  out.Write<std::int32_t>(-2);
  out.Write<bool>(true);
  out.Write<float>(0.1f);
  out.Write<double>(-1.5);
  std::int64_t time = 1073293500;
  out.IoTime(time);
  // Words are little-endian: -2 is FE FF FF FF. The bool takes four bytes, and so does the time
  // although the variable has 64 bits: 1073293500 is 0x3FF928BC, stored as BC 28 F9 3F.
  EXPECT_EQ(out.Bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0xCD, 0xCC, 0xCC, 0x3D, 0, 0, 0, 0, 0, 0, 0xF8,
                                0xBF, 0xBC, 0x28, 0xF9, 0x3F}));
  Archive in(out.Bytes());
  EXPECT_EQ(in.Read<std::int32_t>(), -2);
  EXPECT_TRUE(in.Read<bool>());
  EXPECT_EQ(in.Read<float>(), 0.1f);
  EXPECT_EQ(in.Read<double>(), -1.5);
  std::int64_t back = 0;
  in.IoTime(back);
  EXPECT_EQ(back, time);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, AnyNonZeroWordLoadsAsTrue) {
  Archive in(Bytes{2, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(in.Read<bool>());
  EXPECT_FALSE(in.Read<bool>());
}

TEST(Archive, StringPrefixesGrowAtTheirLimits) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // Lengths up to 254 take one byte. From 255 on, FF is followed by a 16-bit length, up to 65533
  // (FD FF). From 65534 on, FF FF FF is followed by a 32-bit length, so the 16-bit value 0xFFFE
  // does not occur as a length.
  const Case cases[] = {
      {0, {0}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
      {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    Archive out;
    out.Io(text);
    ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Bytes(out.Bytes().begin(), out.Bytes().begin() + c.prefix.size()), c.prefix) << c.length;
    Archive in(out.Bytes());
    std::string back;
    in.Io(back);
    EXPECT_EQ(back, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, TruncatedAndAbsurdInputsFailWithTheirKinds) {
  using K = ArchiveError::Kind;
  EXPECT_EQ(FailureOf([] { Archive(Bytes{1, 2, 3}).Read<std::int32_t>(); }), K::EndOfFile);
  // The prefix promises five characters and only two follow.
  EXPECT_EQ(FailureOf([] {
              std::string s;
              Archive(Bytes{5, 'a', 'b'}).Io(s);
            }),
            K::EndOfFile);
  // The escaped 32-bit length is 0x7FFFFFFF with no characters behind it.
  EXPECT_EQ(FailureOf([] {
              std::string s;
              Archive(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Io(s);
            }),
            K::EndOfFile);
  // The 16-bit value 0xFFFE is refused as a length, not read as 65534 characters.
  EXPECT_EQ(FailureOf([] {
              std::string s;
              Archive(Bytes{0xFF, 0xFE, 0xFF}).Io(s);
            }),
            K::BadCount);
  // The four bytes are -1, and a negative count is refused.
  EXPECT_EQ(FailureOf([] {
              std::int32_t n = 0;
              Archive(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).IoCount(n, 4);
            }),
            K::BadCount);
  // Three items of at least 4 bytes need 12 bytes, but 8 follow, so the count itself is refused
  // before an item is read.
  EXPECT_EQ(FailureOf([] {
              std::int32_t n = 0;
              Archive(Bytes{3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}).IoCount(n, 4);
            }),
            K::BadCount);
  // FF FF is the escape and the next four bytes are 0x00010000, so the list claims 65536 items of
  // 2 bytes with nothing left to read.
  EXPECT_EQ(FailureOf([] { Archive(Bytes{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}).ReadListCount(2); }), K::BadCount);
}

TEST(Archive, CountedListsStoreWordsAndLoadWhole) {
  std::vector<int> ints{-1, 7};
  std::vector<bool> flags{true, false};
  std::vector<std::unique_ptr<Point>> points;
  points.push_back(std::make_unique<Point>());
  points.back()->value = 9;
  Archive out;
  out.IoList(ints);
  out.IoList(flags);
  out.IoOwnedList(points);
  // Each list is a 32-bit count and then its items, with a whole word for each bool. The owned
  // Point is stored as its member alone, 9, without a class tag.
  EXPECT_EQ(out.Bytes(), (Bytes{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                1, 0, 0, 0, 9, 0, 0, 0}));

  Archive in(out.Bytes());
  // Starts with an item, to show that loading replaces the contents instead of adding to them.
  std::vector<int> loadedInts{5};
  std::vector<bool> loadedFlags;
  std::vector<std::unique_ptr<Point>> loadedPoints;
  in.IoList(loadedInts);
  in.IoList(loadedFlags);
  in.IoOwnedList(loadedPoints);
  EXPECT_EQ(loadedInts, ints);
  EXPECT_EQ(loadedFlags, flags);
  ASSERT_EQ(loadedPoints.size(), 1u);
  EXPECT_EQ(loadedPoints[0]->value, 9);
  EXPECT_TRUE(in.AtEnd());

  // A list whose count runs past the bytes fails before the list is touched.
  std::vector<int> kept{4};
  // Two ints need 8 bytes and only 4 follow the count.
  EXPECT_THROW(Archive(Bytes{2, 0, 0, 0, 1, 0, 0, 0}).IoList(kept), ArchiveError);
  EXPECT_EQ(kept, std::vector<int>{4});
}

TEST(Archive, ListCountEscapesFrom0xFFFF) {
  Archive out;
  out.WriteListCount(0xFFFE);
  out.WriteListCount(0xFFFF);
  // 0xFFFE still fits the short form here, unlike in string prefixes; 0xFFFF is the escape, so
  // that count is written as FF FF and then in 32 bits.
  EXPECT_EQ(out.Bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
  Archive in(out.Bytes());
  // An item size of 0 asks for no bytes after the count, as this archive holds counts without
  // items.
  EXPECT_EQ(in.ReadListCount(0), 0xFFFEu);
  EXPECT_EQ(in.ReadListCount(0), 0xFFFFu);
}

TEST(Archive, ObjectRecordsNameTheClassOnceAndReferBackToObjects) {
  Point a;
  a.value = 7;
  Point b;
  b.value = 9;
  Archive out;
  out.WriteObject(&a);        // new class (index 1), object 2
  out.WriteObject(&b);        // class tag 0x8001, object 3
  out.WriteObject(&a);        // back reference to 2
  out.WriteObject(nullptr);   // null tag
  // A new class is FF FF, the schema 0x0100, the name's length 6 and the name, followed by the
  // object's members. The next Point needs only 0x8001, the class index 1 with the top bit set; a
  // back reference is the bare index 2.
  const Bytes expected = Concat({{0xFF, 0xFF, 0x00, 0x01, 6, 0}, {'C', 'P', 'o', 'i', 'n', 't'}, {7, 0, 0, 0},
                                 {0x01, 0x80, 9, 0, 0, 0}, {0x02, 0x00}, {0x00, 0x00}});
  EXPECT_EQ(out.Bytes(), expected);

  SerialClassRegistry registry;
  registry.Add(Point::Class());
  Archive in(out.Bytes(), &registry);
  std::unique_ptr<Point> first(in.ReadObjectOf<Point>());
  std::unique_ptr<Point> second(in.ReadObjectOf<Point>());
  // Kept as a plain pointer, because it is the object that first already owns; a second owner
  // would delete it twice.
  Point* again = in.ReadObjectOf<Point>();
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(second->value, 9);
  EXPECT_EQ(again, first.get());
  EXPECT_EQ(in.ReadObjectOf<Point>(), nullptr);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, IndicesFrom0x7FFFUseTheEscape) {
  // Index 1 is the class; objects take 2, 3, ...: the object written 0x7FFE-th takes 0x7FFF.
  std::vector<Point> points(0x7FFE);
  Archive out;
  for (Point& p : points) out.WriteObject(&p);
  const std::size_t beforeLast = out.Bytes().size();
  out.WriteObject(&points.back());  // back reference to 0x7FFF
  Bytes tail(out.Bytes().begin() + beforeLast, out.Bytes().end());
  // The short tag 0x7FFF is the escape, so the index 0x7FFF has to follow it in 32 bits.
  EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}));
  Point next;
  Other other;
  out.WriteObject(&next);   // class tag 0x8001 still short; object 0x8000
  out.WriteObject(&other);  // new class 0x8001, object 0x8002
  Other another;
  const std::size_t beforeBigClass = out.Bytes().size();
  out.WriteObject(&another);  // class index 0x8001 must be escaped with bit 31
  Bytes bigClass(out.Bytes().begin() + beforeBigClass, out.Bytes().end());
  // After the escape comes 0x80008001: bit 31 marks a class and the rest is its index 0x8001.
  EXPECT_EQ(bigClass, (Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80}));

  SerialClassRegistry registry;
  registry.Add(Point::Class());
  registry.Add(Other::Class());
  Archive in(out.Bytes(), &registry);
  std::vector<std::unique_ptr<Point>> loaded;
  // Loading numbers classes and objects as it meets them, so the records must be read in the order
  // they were written for the indices to agree.
  for (std::size_t i = 0; i < points.size(); ++i) loaded.emplace_back(in.ReadObjectOf<Point>());
  EXPECT_EQ(in.ReadObjectOf<Point>(), loaded.back().get());
  std::unique_ptr<Point> nextBack(in.ReadObjectOf<Point>());
  std::unique_ptr<Other> otherBack(in.ReadObjectOf<Other>());
  std::unique_ptr<Other> anotherBack(in.ReadObjectOf<Other>());
  EXPECT_NE(anotherBack, nullptr);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, BadObjectRecordsFailWithTheirKinds) {
  using K = ArchiveError::Kind;
  Point p;
  Archive out;
  out.WriteObject(&p);
  const Bytes good = out.Bytes();

  SerialClassRegistry registry;
  registry.Add(Point::Class());
  SerialClassRegistry otherOnly;
  otherOnly.Add(Other::Class());

  Bytes badSchema = good;
  // Byte 2 is the low byte of the schema, which turns 256 into 258.
  badSchema[2] = 0x02;
  Bytes unknownName = good;
  // Byte 6 is the first letter of the name, after the tag, the schema and the length, so the
  // record names XPoint, which is not registered.
  unknownName[6] = 'X';
  // A new object belongs to the caller, so the delete frees it if a load succeeds against
  // expectation.
  EXPECT_EQ(FailureOf([&] { delete Archive(badSchema, &registry).ReadObjectOf<Point>(); }), K::BadSchema);
  EXPECT_EQ(FailureOf([&] { delete Archive(unknownName, &registry).ReadObjectOf<Point>(); }), K::BadClass);
  EXPECT_EQ(FailureOf([&] { delete Archive(good, &registry).ReadObjectOf<Other>(); }), K::BadClass);
  // Nothing has been read yet, so neither object index 5 nor, in the next case, class index 1
  // exists.
  EXPECT_EQ(FailureOf([&] { delete Archive(Bytes{0x05, 0x00}, &registry).ReadObjectOf<Point>(); }), K::BadIndex);
  EXPECT_EQ(FailureOf([&] { delete Archive(Bytes{0x01, 0x80}, &registry).ReadObjectOf<Point>(); }), K::BadIndex);
  // Without its last two bytes the record ends halfway through the Point's value.
  EXPECT_EQ(FailureOf([&] { delete Archive(Bytes(good.begin(), good.end() - 2), &registry).ReadObjectOf<Point>(); }),
            K::EndOfFile);
  // A class tag that names an object, and a back reference that names a class.
  Bytes classAsObject = Concat({good, {0x02, 0x80}});
  Bytes objectAsClass = Concat({good, {0x01, 0x00}});
  EXPECT_EQ(FailureOf([&] {
              Archive in(classAsObject, &registry);
              std::unique_ptr<Point> first(in.ReadObjectOf<Point>());
              delete in.ReadObjectOf<Point>();
            }),
            K::BadIndex);
  EXPECT_EQ(FailureOf([&] {
              Archive in(objectAsClass, &registry);
              std::unique_ptr<Point> first(in.ReadObjectOf<Point>());
              in.ReadObjectOf<Point>();
            }),
            K::BadIndex);
}

TEST(Archive, OwnedReadsRefuseBackReferencesAndReferenceReadsRefuseNewObjects) {
  using K = ArchiveError::Kind;
  Point p;
  p.value = 5;
  Archive out;
  out.WriteObject(&p);
  out.WriteObject(&p);
  const Bytes twice = out.Bytes();

  // Classes known only by name and factory; a later entry of the same name replaces the schema.
  SerialClassRegistry byName;
  byName.Add("CPoint", 256, [] { return std::make_unique<Point>(); });
  {
    Archive in(twice, &byName);
    std::unique_ptr<Point> owned = in.ReadOwned<Point>();
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->value, 5);
    // The second record is a back reference, so this yields the existing object, and owned remains
    // its only owner.
    EXPECT_EQ(in.ReadReference<Point>(), owned.get());
  }
  EXPECT_EQ(FailureOf([&] {
              Archive in(twice, &byName);
              std::unique_ptr<Point> owned = in.ReadOwned<Point>();
              in.ReadOwned<Point>();
            }),
            K::BadIndex);
  // The first record holds a new object, which a reference read has no owner for.
  EXPECT_EQ(FailureOf([&] { Archive(twice, &byName).ReadReference<Point>(); }), K::BadIndex);
  EXPECT_EQ(FailureOf([&] { Archive(twice, &byName).ReadOwned<Other>(); }), K::BadClass);
  // Works on a copy, so byName keeps schema 256 and still loads at the end of the test, while the
  // copy expects 257 and refuses the stored 256.
  SerialClassRegistry copy = byName;
  copy.Add("CPoint", 257, [] { return std::make_unique<Point>(); });
  EXPECT_EQ(FailureOf([&] { Archive(twice, &copy).ReadOwned<Point>(); }), K::BadSchema);
  EXPECT_TRUE(Archive(twice, &byName).ReadOwned<Point>());
}

TEST(Archive, StoringInPiecesOrOnlyCountingGivesTheSameBytesWithProgress) {
  // More than a piece of words in bulk between small members.
  std::vector<float> values(300000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.5f;
  auto store = [&values](Archive& archive) {
    std::string name = "values";
    archive.Io(name);
    archive.IoList(values);
    archive.Write<std::int32_t>(-1);
    archive.IoWords(values.data(), 3);
  };
  Archive whole;
  store(whole);
  // 7 is the length byte and the six letters of the name, then come 4 for the count, 4 for each
  // float, 4 for the -1, and 12 for the three floats, which IoWords stores without a count:
  // 1200027 bytes in all.
  ASSERT_EQ(whole.Bytes().size(), 7 + 4 + 4 * values.size() + 4 + 12);

  Bytes streamed;
  std::vector<std::size_t> pieces;
  Archive inPieces([&](const std::uint8_t* data, std::size_t size) {
    streamed.insert(streamed.end(), data, data + size);
    pieces.push_back(size);
  });
  std::vector<std::uint64_t> reported;
  // The total is only passed through to the callback. The bytes stored go far beyond 1000, and the
  // last report must still give their true number.
  inPieces.SetProgress(
      [&reported](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, 1000u);
        reported.push_back(done);
      },
      1000);
  store(inPieces);
  EXPECT_LE(inPieces.Bytes().size(), Archive::kPieceBytes);  // never the whole file at once
  // Hands the sink what is still held, so the streamed bytes are complete only after this call.
  inPieces.Finish();
  EXPECT_EQ(streamed, whole.Bytes());
  ASSERT_GE(pieces.size(), 2u);
  // The last piece is left out, since it holds the remainder and may be shorter.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_GE(pieces[i], Archive::kPieceBytes);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), whole.Bytes().size());

  // Empty lists of words (no data at all) store and load as counts alone.
  std::vector<float> none;
  Archive empty;
  empty.IoList(none);
  Archive emptyIn(empty.Bytes());
  emptyIn.IoList(none);
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(emptyIn.AtEnd());

  // Runs the same storing code but keeps no bytes, which gives a file's size without building it.
  Archive counting = Archive::Counting();
  store(counting);
  EXPECT_EQ(counting.Size(), whole.Bytes().size());
  EXPECT_TRUE(counting.Bytes().empty());

  // Loading reports the bytes read, in about two hundred steps.
  Archive in(whole.Bytes());
  reported.clear();
  in.SetProgress([&reported](std::uint64_t done, std::uint64_t) { reported.push_back(done); }, whole.Bytes().size());
  std::string name;
  in.Io(name);
  std::vector<float> loaded;
  in.IoList(loaded);
  EXPECT_EQ(loaded, values);
  // IoWords reads no count, so the vector must have its size beforehand. If the marker were not
  // -1, it would stay empty and the comparison below would fail.
  std::vector<float> tail(in.Read<std::int32_t>() == -1 ? 3 : 0);
  in.IoWords(tail.data(), tail.size());
  EXPECT_EQ(tail, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_LE(reported.size(), 210u);
  EXPECT_EQ(reported.back(), whole.Bytes().size());
}

TEST(Archive, LoadingFromASourceGivesWhatWasStoredAndFailsWhereTheSourceEndsEarly) {
  // A string across the first piece's edge, a list of words longer than a piece and an object
  // record after it.
  std::string text(Archive::kPieceBytes - 3, 'a');
  // A last letter unlike the others shows up an end that is lost or shifted at the edge of a
  // piece.
  text.back() = 'z';
  // A quarter of kPieceBytes in floats fills one piece, and five more run past it.
  std::vector<float> values(Archive::kPieceBytes / 4 + 5);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.25f;
  Point point;
  point.value = 42;
  Archive out;
  out.Io(text);
  out.Write<std::int32_t>(17);
  out.IoList(values);
  out.WriteObject(&point);
  const Bytes stored = out.Bytes();

  // The stored bytes handed out as asked for, but for the last `cut` of them.
  auto source = [&stored](std::size_t cut) -> Archive::Source {
    // Each source counts what it has given from 0. It hands out at most what is left, so it
    // returns fewer bytes than asked near the end and then 0. The stored bytes are held by
    // reference and must outlive the archive that reads them.
    return [&stored, cut, given = std::size_t(0)](std::uint8_t* data, std::size_t size) mutable {
      const std::size_t n = std::min(size, stored.size() - cut - given);
      std::memcpy(data, stored.data() + given, n);
      given += n;
      return n;
    };
  };
  auto load = [&](Archive& in) {
    std::string loadedText;
    in.Io(loadedText);
    EXPECT_EQ(loadedText, text);
    EXPECT_EQ(in.Read<std::int32_t>(), 17);
    std::vector<float> loaded;
    in.IoList(loaded);
    EXPECT_EQ(loaded, values);
    const std::unique_ptr<Point> back(in.ReadObjectOf<Point>());
    // This ASSERT leaves only the lambda, not the test that calls it.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value, 42);
  };
  Archive in(source(0), stored.size());
  load(in);
  EXPECT_TRUE(in.AtEnd());

  // A file cut short while it is read: within the list, or in the record after it.
  for (std::size_t cut : {std::size_t(100), std::size_t(1)}) {
    EXPECT_EQ(FailureOf([&] {
                // The archive is still told the full size, so the counts look right and the
                // failure must come from the source running dry. The object's record takes the
                // last 16 bytes: a cut of 100 therefore ends within the list, and a cut of 1
                // within the Point's value.
                Archive shortened(source(cut), stored.size());
                load(shortened);
              }),
              ArchiveError::Kind::EndOfFile)
        << cut;
  }
}
