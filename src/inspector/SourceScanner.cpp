#include "inspector/SourceScanner.h"

#include <QDir>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/IncludedFile.h"
#include "base/Paths.h"
#include "language/LanguageDefinition.h"
#include "language/cReadFile.h"
#include "inspector/ScannerHost.h"
#include "language/SourceLine.h"
#include "project/cProject.h"

namespace {

const QString kCollecting = QStringLiteral("Collecting info about the project");


// The token as UTF-16 text, for comparing with literals.
std::u16string_view u16(QStringView token) {
  return {reinterpret_cast<const char16_t*>(token.data()), static_cast<std::size_t>(token.size())};
}

// A word of up to six ASCII letters as a number: one byte a letter, and its length.
constexpr std::uint64_t packedWord(std::u16string_view word) {
  std::uint64_t packed = std::uint64_t(word.size()) << 56;
  for (std::size_t i = 0; i < word.size(); ++i) packed |= std::uint64_t(word[i]) << (8 * i);
  return packed;
}

// Inside a body only block words count: +1 for a word that opens a nested
// block, -1 for "end", 0 for anything else. Bodies are most of a program, so
// this runs for nearly every token: it reads a fixed six characters (the
// token's own, zero past its end) and compares without branching, because
// the length and letters of the next token cannot be predicted.
int blockStep(QStringView token) {
  const qsizetype size = token.size();
  if (size < 2 || size > 6) return 0;
  const char16_t* units = reinterpret_cast<const char16_t*>(token.data());
  std::uint64_t packed = std::uint64_t(size) << 56;
  char16_t all = 0;
  for (qsizetype i = 0; i < 6; ++i) {
    const char16_t c = units[i < size ? i : 0] & (i < size ? 0xFFFF : 0);
    all |= c;
    // Setting 0x20 makes a capital its small letter and no other character a letter.
    packed |= std::uint64_t(c | (c ? 0x20 : 0)) << (8 * i);
  }
  if (all >= 128) return 0;
  static constexpr std::uint64_t kEnd = packedWord(u"end");
  static constexpr std::uint64_t kOpening[] = {packedWord(u"if"),    packedWord(u"for"),   packedWord(u"case"),
                                               packedWord(u"switch"), packedWord(u"clone"), packedWord(u"while"),
                                               packedWord(u"loop"),  packedWord(u"from")};
  bool opens = false;
  for (std::uint64_t word : kOpening) opens |= packed == word;
  return packed == kEnd ? -1 : int(opens);
}

bool isBlank(QStringView token) {
  for (QChar c : token)
    if (!c.isSpace()) return false;
  return true;
}

qint16 iconOfAmbient(const QString& ambient) {
  if (ambient == u"private") return InspectorIcon::kPrivate;
  if (ambient == u"local") return InspectorIcon::kLocal;
  if (ambient == u"global") return InspectorIcon::kGlobal;
  if (ambient == u"type" || ambient == u"struct" || ambient == u"const") return InspectorIcon::kConstOrMember;
  return InspectorIcon::kNone;
}

// Keys are their parts joined by bars; nothing splits them again except the
// struct's "end", which reads the section before the first bar.
QString joinKey(std::initializer_list<QStringView> parts) {
  qsizetype length = static_cast<qsizetype>(parts.size()) - 1;
  for (QStringView part : parts) length += part.size();
  QString key(length, Qt::Uninitialized);
  QChar* out = key.data();
  bool first = true;
  for (QStringView part : parts) {
    if (!first) *out++ = u'|';
    out = std::copy(part.begin(), part.end(), out);
    first = false;
  }
  return key;
}

// A number's decimal digits, as a view of a buffer of its own: a variable's
// key starts with two numbers, and a key should cost one allocation.
class DecimalDigits {
 public:
  explicit DecimalDigits(int value) {
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
      digits_[--start_] = static_cast<char16_t>(u'0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits_[--start_] = u'-';
  }
  QStringView view() const { return QStringView(digits_ + start_, kSize - start_); }

 private:
  static constexpr qsizetype kSize = 12;
  char16_t digits_[kSize];
  qsizetype start_ = kSize;
};

// The token in lower case, in a buffer that is reused from token to token.
const QString& lowerInto(QStringView token, QString& buffer) {
  buffer.resize(token.size());
  QChar* out = buffer.data();
  for (QChar c : token) {
    const char16_t u = c.unicode();
    *out++ = u >= u'A' && u <= u'Z' ? QChar(u + (u'a' - u'A')) : (u < 128 ? c : c.toLower());
  }
  return buffer;
}

}  // namespace

// The reading of one file: the token state machine and its local state. An
// include is read where it stands, before the rest of the file: resume()
// stops there and hands out the include's path, and the scanner reads it
// (with a FileScan of its own) before resuming this one. The files being
// read sit on the scanner's own stack, so any depth of includes is read.
class FileScan {
 public:
  FileScan(SourceScanner& scanner, QString file) : scanner_(scanner), file_(std::move(file)) {
    reader_.setFilename(file_);
  }
  const QString& file() const { return file_; }
  // Reads on; the path of an include to read first, or nothing: at the end,
  // or when the scan's lines for this slice are used up (see ended()).
  std::optional<QString> resume();
  bool ended() const { return ended_; }

 private:
  enum class State { None, Variables, FunctionName, ProcessName, ImportName, MacroDefinition, Struct, Type };

  void handle(QStringView token);
  void lookAheadForTypedFunction();
  // The next token is followed by "(".
  bool nameAndParenthesisFollow() const;
  bool keyword(const QString& low);
  void endBlock();
  void plain(QStringView token, const QString& low);
  void declareRoutine(QStringView token, const QString& kind, qint16 icon);
  void declareVariable(QStringView token, const QString& low);
  void skipUntil(const QString& text);
  void include();
  const staticNode* add(staticNode record);

  SourceScanner& scanner_;
  const QString file_;
  cReadFile reader_{&scanner_.host_};
  // A line is being read: rest_ holds what is left of it.
  bool inLine_ = false;
  QString includeToRead_;
  State state_ = State::None;
  QString ambient_;
  QString fatherKey_;
  QString savedFatherKey_;
  int depth_ = 0;
  QString skipUntil_;
  int lineCounter_ = 0;
  QString lowBuffer_;
  // Whether the current token is a type word; known in the states that
  // declare (None and Variables), the only ones that ask.
  bool lowIsTypeWord_ = false;
  QString normalized_;
  QString stripped_;
  QStringView rest_;
  std::optional<ParenthesisFinder> parentheses_;
  bool ended_ = false;
};

std::optional<QString> FileScan::resume() {
  for (;;) {
    while (inLine_ && !rest_.isEmpty()) {
      const QStringView token = scanner_.tokenizer_.nextToken(rest_);
      // A token of blanks only is no name.
      if (!isBlank(token)) handle(token);
      if (!includeToRead_.isEmpty()) return std::exchange(includeToRead_, QString());
    }
    inLine_ = false;
    if (!reader_.canRead()) break;
    if (scanner_.linesLeft_ == 0) return std::nullopt;
    --scanner_.linesLeft_;
    const QStringView raw = reader_.nextLine();
    ++lineCounter_;
    const QStringView line = sourceline::prepare(raw, scanner_.inBlockComment_, normalized_, stripped_);
    rest_ = sourceline::trimSpaces(line);
    parentheses_.emplace(rest_);
    inLine_ = true;
  }
  ended_ = true;
  // A file that went missing is no news; one that cannot be read is.
  if (reader_.failed() && QFileInfo::exists(file_))
    scanner_.host_.scanProblem(file_ + QStringLiteral(": ") + reader_.error());
  return std::nullopt;
}

void FileScan::handle(QStringView token) {
  if (depth_ > 0) {
    depth_ += blockStep(token);
    return;
  }
  const QString& low = lowerInto(token, lowBuffer_);
  lowIsTypeWord_ = (state_ == State::None || state_ == State::Variables) && scanner_.isTypeWord(low);
  lookAheadForTypedFunction();
  if (!keyword(low)) plain(token, low);
}

// "int name(" declares a function whose type word comes first.
void FileScan::lookAheadForTypedFunction() {
  if (lowIsTypeWord_ && nameAndParenthesisFollow()) state_ = State::FunctionName;
}

bool FileScan::nameAndParenthesisFollow() const {
  QStringView copy = rest_;
  scanner_.tokenizer_.nextToken(copy);
  return scanner_.tokenizer_.nextToken(copy) == u"(";
}

namespace {

enum class Keyword { Include, Import, Process, Function, TopSection, Private, End, Define, If, Struct, Type, Begin,
                     Quote, Equals, Bracket };

// Called for every token outside bodies: decided by the first character.
std::optional<Keyword> keywordOf(QStringView low) {
  if (low.isEmpty()) return std::nullopt;
  const std::u16string_view word = u16(low);
  switch (word.front()) {
    case u'i':
      if (word == u"include") return Keyword::Include;
      if (word == u"import") return Keyword::Import;
      break;
    case u'p':
      if (word == u"process") return Keyword::Process;
      if (word == u"private") return Keyword::Private;
      break;
    case u'f': if (word == u"function") return Keyword::Function; break;
    case u'c': if (word == u"const") return Keyword::TopSection; break;
    case u'g': if (word == u"global") return Keyword::TopSection; break;
    case u'l': if (word == u"local") return Keyword::TopSection; break;
    case u'e': if (word == u"end") return Keyword::End; break;
    case u'#':
      if (word == u"#define") return Keyword::Define;
      if (word == u"#if") return Keyword::If;
      break;
    case u's': if (word == u"struct") return Keyword::Struct; break;
    case u't': if (word == u"type") return Keyword::Type; break;
    case u'b': if (word == u"begin") return Keyword::Begin; break;
    case u'"': if (word.size() == 1) return Keyword::Quote; break;
    case u'=': if (word.size() == 1) return Keyword::Equals; break;
    case u'[': if (word.size() == 1) return Keyword::Bracket; break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace

bool FileScan::keyword(const QString& low) {
  const std::optional<Keyword> word = keywordOf(low);
  if (!word) return false;
  switch (*word) {
    case Keyword::Include:
      include();
      state_ = State::None;
      break;
    case Keyword::Import: state_ = State::ImportName; break;
    case Keyword::Process: state_ = State::ProcessName; break;
    case Keyword::Function: state_ = State::FunctionName; break;
    case Keyword::TopSection:
      state_ = State::Variables;
      ambient_ = low;
      fatherKey_.clear();
      break;
    case Keyword::Private:
      // Private variables belong to the process or function declared last.
      state_ = State::Variables;
      ambient_ = low;
      break;
    case Keyword::End: endBlock(); break;
    case Keyword::Define: state_ = State::MacroDefinition; break;
    case Keyword::If: state_ = State::None; break;
    case Keyword::Struct:
      state_ = State::Struct;
      depth_ = 0;
      break;
    case Keyword::Type:
      state_ = State::Type;
      ambient_ = QStringLiteral("type");
      break;
    case Keyword::Begin:
      state_ = State::None;
      depth_ = 1;
      break;
    case Keyword::Quote:
      // The closing quote of a skipped string ends the skip.
      if (skipUntil_ == u"\"") skipUntil_.clear();
      else skipUntil(low);
      break;
    case Keyword::Equals: skipUntil(QStringLiteral(";")); break;
    case Keyword::Bracket: skipUntil(QStringLiteral("]")); break;
  }
  return true;
}

void FileScan::endBlock() {
  if (ambient_ == u"struct") {
    state_ = State::Variables;
    // A struct's key starts with the section it was declared in.
    const qsizetype bar = fatherKey_.indexOf(u'|');
    if (bar >= 0) ambient_ = fatherKey_.left(bar);
    fatherKey_ = savedFatherKey_;
  } else {
    state_ = State::None;
    ambient_.clear();
    fatherKey_.clear();
  }
}

// Initial values and array sizes hold no names.
void FileScan::skipUntil(const QString& text) {
  if (state_ == State::Variables && skipUntil_.isEmpty()) skipUntil_ = text;
}

const staticNode* FileScan::add(staticNode record) {
  record.filename = file_;
  return scanner_.store_.add(std::move(record));
}

void FileScan::plain(QStringView token, const QString& low) {
  if (!skipUntil_.isEmpty()) {
    if (token == skipUntil_) skipUntil_.clear();
    return;
  }
  switch (state_) {
    case State::MacroDefinition:
      scanner_.addTypeName(low);
      state_ = State::None;
      break;
    case State::Type: {
      const QString name = token.toString();
      const QString key = joinKey({QStringLiteral("type"), name, file_});
      if (!add({.Name = name, .Icon = InspectorIcon::kTypeOrStruct, .Key = key, .varType = QStringLiteral("type")}))
        return;
      scanner_.addTypeName(low);
      state_ = State::Variables;
      fatherKey_ = key;
      break;
    }
    case State::Struct: {
      const QString name = token.toString();
      savedFatherKey_ = fatherKey_;
      const QString key = joinKey({ambient_, name, fatherKey_, file_});
      if (!add({.Name = name, .Icon = InspectorIcon::kTypeOrStruct, .father = fatherKey_, .Key = key,
                .varType = QStringLiteral("struct")}))
        return;
      state_ = State::Variables;
      fatherKey_ = key;
      ambient_ = QStringLiteral("struct");
      break;
    }
    case State::FunctionName:
      // A function's type word ("int name(", "function string name(") is
      // no name: the word before the parenthesis is.
      if (scanner_.isTypeWord(low) && nameAndParenthesisFollow()) break;
      declareRoutine(token, QStringLiteral("function"), InspectorIcon::kFunction);
      break;
    case State::ProcessName:
      declareRoutine(token, QStringLiteral("process"), InspectorIcon::kProcess);
      break;
    case State::ImportName: {
      const QString name = token.toString();
      if (add({.Name = name, .Icon = InspectorIcon::kImport, .Key = joinKey({QStringLiteral("import"), name, file_}),
               .varType = QStringLiteral("import")}))
        state_ = State::None;
      break;
    }
    case State::Variables:
      declareVariable(token, low);
      break;
    case State::None:
      break;
  }
}

void FileScan::declareRoutine(QStringView token, const QString& kind, qint16 icon) {
  const QString name = token.toString();
  const QString key = joinKey({kind, name, file_});
  if (!add({.Name = name, .Icon = icon, .Key = key, .varType = kind,
            .parameters = parentheses_->parametersAfter(rest_)}))
    return;
  state_ = State::None;
  fatherKey_ = key;
}

void FileScan::declareVariable(QStringView token, const QString& low) {
  if (lowIsTypeWord_ || scanner_.tokenizer_.isLowerSymbol(low)) return;
  const QString name = token.toString();
  const qint16 icon = iconOfAmbient(ambient_);
  add({.Name = name, .Icon = icon, .father = fatherKey_,
       .Key = joinKey({DecimalDigits(lineCounter_).view(), DecimalDigits(icon).view(), name, fatherKey_, file_}),
       .varType = QStringLiteral("var"), .varAmbient = ambient_});
}

void FileScan::include() {
  const qsizetype first = rest_.indexOf(u'"');
  const qsizetype last = rest_.lastIndexOf(u'"');
  const bool named = first >= 0 && last > first;
  const QString written = named ? rest_.sliced(first + 1, last - first - 1).toString() : QString();
  // What follows the statement on the same line is read as usual.
  const qsizetype semicolon = rest_.indexOf(u';');
  if (semicolon >= 0) rest_ = sourceline::trimSpaces(rest_.sliced(semicolon + 1));
  if (!named) return;
  const QString path = scanner_.resolveInclude(written);
  if (path.isEmpty()) return;
  if (add({.Name = path, .Key = joinKey({QStringLiteral("INCLUDE"), path, file_}), .varType = QStringLiteral("INCLUDE")}))
    includeToRead_ = path;
}

SourceScanner::SourceScanner(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host)
    : store_(store), host_(host), tokenizer_(language.symbols) {
  for (const QString& type : language.dataTypes) dataTypes_.insert(type.trimmed().toLower());
  typeWords_ = dataTypes_;
}

bool SourceScanner::HasSymbols(const QString& file) const { return store_.hasRecordsOf(paths::absoluteFile(file)); }

SourceScanner::~SourceScanner() = default;

QString SourceScanner::ScanFile(const QString& requested) {
  if (beginScan(requested))
    while (!continueScan(std::numeric_limits<int>::max())) {
    }
  return root_;
}

bool SourceScanner::beginScan(const QString& requested) {
  Q_ASSERT(!scanning());
  const QString asked = paths::absoluteFile(requested);
  root_ = asked;
  if (const cProject* project = host_.CurrentProject();
      project && project->FileExist(asked) && !project->mainSource().isEmpty())
    root_ = paths::absoluteFile(project->AbsolutePath(project->mainSource()));
  // An open, unchanged document whose symbols are known needs no reading,
  // unless the file asked for or an include of it was edited.
  const bool requestedEdited = host_.mustRefresh(asked).value_or(false);
  if (host_.mustRefresh(root_) == false && store_.hasRecordsOf(root_) && !requestedEdited &&
      !anIncludeIsMarked(root_))
    return false;
  host_.setStatusText(kCollecting);
  inBlockComment_ = false;
  baseFolder_ = paths::folderOf(root_);
  typeNames_.clear();
  typeWords_ = dataTypes_;
  readThisScan_.clear();
  typesTaken_.clear();
  resolvedThisScan_.clear();
  startReading(root_);
  return true;
}

// The program's files, each include read where it is met. A file read once
// in this scan is not read again (its types are known already): that ends
// include cycles and keeps a dense include graph linear. An unchanged one
// known from an earlier scan is taken from the store.
bool SourceScanner::continueScan(int lines) {
  linesLeft_ = lines;
  while (!reading_.empty()) {
    FileScan& file = *reading_.back();
    if (const std::optional<QString> include = file.resume()) {
      if (readThisScan_.contains(*include)) continue;
      if (store_.hasRecordsOf(*include) && !host_.mustRefresh(*include).value_or(false))
        reuseFromStore(*include);
      else
        startReading(*include);
      continue;
    }
    if (!file.ended()) return false;
    host_.fileScanned(file.file());
    reading_.pop_back();
  }
  readThisScan_.clear();
  typesTaken_.clear();
  resolvedThisScan_.clear();
  host_.setStatusText(QString());
  return true;
}

void SourceScanner::abandonScan() {
  for (const std::unique_ptr<FileScan>& file : reading_) store_.removeRecordsOf(file->file());
  reading_.clear();
  readThisScan_.clear();
  typesTaken_.clear();
  resolvedThisScan_.clear();
}

void SourceScanner::startReading(const QString& file) {
  readThisScan_.insert(file);
  typesTaken_.insert(file);
  store_.removeRecordsOf(file);
  reading_.push_back(std::make_unique<FileScan>(*this, file));
}

// The includes the store knows of for a file, followed through their own:
// an edited one, open in another tab, makes the whole program out of date.
bool SourceScanner::anIncludeIsMarked(const QString& file) const {
  QSet<QString> visited{file};
  QStringList pending{file};
  while (!pending.isEmpty()) {
    for (const staticNode* record : store_.recordsOf(pending.takeLast())) {
      if (record->varType != u"INCLUDE" || visited.contains(record->Name)) continue;
      if (host_.mustRefresh(record->Name).value_or(false)) return true;
      visited.insert(record->Name);
      pending << record->Name;
    }
  }
  return false;
}

// An include whose records are reused still makes its types known to the
// files that include it, and so do its own includes: each file's once a scan.
void SourceScanner::reuseFromStore(const QString& file) {
  QStringList pending{file};
  while (!pending.isEmpty()) {
    const QString next = pending.takeLast();
    if (typesTaken_.contains(next)) continue;
    typesTaken_.insert(next);
    for (const staticNode* record : store_.recordsOf(next)) {
      if (record->varType == u"INCLUDE") pending << record->Name;
      else if (record->varType == u"type" || record->varType == u"struct") addTypeName(record->Name.toLower());
    }
  }
}

// Each written name is looked up on disk once a scan: programs name the
// same include from many files.
QString SourceScanner::resolveInclude(const QString& written) {
  auto known = resolvedThisScan_.constFind(written);
  if (known != resolvedThisScan_.cend()) return *known;
  const QString path =
      includedFile(baseFolder_, written, [this](const QString& candidate) { return host_.isSourceFile(candidate); });
  resolvedThisScan_.insert(written, path);
  return path;
}
