// Turns the data of the npm package date-holidays into the planner's holiday
// files: one per country (its states and regions inside, each as its
// difference from its parent), an index of every code, and the data's
// attribution. The same package versions give byte-identical files.
//
// Usage: node make-holiday-data.mjs OUTPUT-FOLDER
//
// The format is read by holidays/holiday_data.cpp; its layout is described in
// holidays/holiday_data.h. Change both together, and the format version.

import fs from 'node:fs'
import path from 'node:path'

// Dates are taken as wall-clock times: with no zone, date-holidays' dates are
// Date objects in the process's zone, which UTC keeps free of gaps.
process.env.TZ = 'UTC'
if (new Date(2027, 2, 28, 2, 30).getHours() !== 2) throw new Error('the process zone is not UTC')

// Loaded as an ES module: its CommonJS build fails for the Chinese calendar.
const { default: Holidays } = await import('date-holidays')

const here = path.dirname(new URL(import.meta.url).pathname)
const packageFacts = (name) => JSON.parse(fs.readFileSync(path.join(here, 'node_modules', name, 'package.json'), 'utf8'))
// The rule parser and the tables of the Hebrew and Islamic calendars are not
// exported; they are read from the pinned version's own files.
const parserDir = path.join(here, 'node_modules', 'date-holidays-parser', 'src')
const { default: Parser } = await import(path.join(parserDir, 'Parser.js'))
const { calendar: hijriTable } = await import(path.join(parserDir, 'internal', 'hijri-calendar.js'))
const { calendar: hebrewTable } = await import(path.join(parserDir, 'internal', 'hebrew-calendar.js'))

const FIRST_YEAR = 1970
const LAST_YEAR = 2100
const FORMAT_VERSION = 2
const KIND_COUNTRY = 1
const KIND_INDEX = 2
// In date-holidays' rank, the most important first; the reader's HolidayType.
const TYPES = ['public', 'bank', 'school', 'optional', 'observance']

// date-holidays keys a few languages by codes that are not BCP 47 tags.
const LANGUAGE_TAGS = { cz: 'cs', jp: 'ja', ge: 'ka', lat: 'la' }
const languageTag = (key) => {
  const tag = key.toLowerCase()
  return LANGUAGE_TAGS[tag] ?? tag
}

// A table calendar gives no date in a year whose neighbours are missing from
// its table, so a year is covered only with both neighbours there.
function tableYears(table) {
  const years = Object.keys(table)
    .filter((key) => /^\d+$/.test(key) && table[key])
    .map(Number)
  return [Math.min(...years) + 1, Math.max(...years) - 1]
}
const TABLE_YEARS = { islamic: tableYears(hijriTable), hebrew: tableYears(hebrewTable) }

// The calendars a rule's text uses, as date-holidays' own parser reads it.
function ruleCalendars(rule) {
  const found = new Set()
  const parsed = new Parser().parse(rule)
  if (!parsed) throw new Error(`date-holidays cannot parse its own rule "${rule}"`)
  const walk = (value) => {
    if (Array.isArray(value)) value.forEach(walk)
    else if (value && typeof value === 'object') {
      if (typeof value.fn === 'string') found.add(value.fn)
      Object.values(value).forEach(walk)
    }
  }
  walk(parsed)
  return found
}

// Names go into outlines, one line each: control characters would break them.
function plainName(text, where) {
  if (typeof text !== 'string') throw new Error(`${where}: a name that is not text`)
  const name = text.trim()
  if (name === '' || /[\u0000-\u001f\u007f-\u009f]/.test(name)) {
    throw new Error(`${where}: the name ${JSON.stringify(text)} cannot be shown on one line`)
  }
  return name
}

// A name in each language, keyed by BCP 47 tags; where the data has a
// language under both its own code and its tag, the tag's name wins.
function taggedNames(byKey, where) {
  const names = {}
  const keys = Object.keys(byKey)
  for (const key of keys) if (languageTag(key) === key) names[key] = plainName(byKey[key], where)
  for (const key of keys) {
    const tag = languageTag(key)
    if (names[tag] === undefined) names[tag] = plainName(byKey[key], where)
  }
  if (Object.keys(names).length === 0) throw new Error(`${where}: no names`)
  return Object.fromEntries(Object.keys(names).sort().map((tag) => [tag, names[tag]]))
}

// Every code of the data, each country with its states and regions, sorted.
function allCodes() {
  const hd = new Holidays()
  const codes = []
  const countries = hd.getCountries('en')
  for (const country of Object.keys(countries).sort()) {
    if (!/^[A-Z]{2}$/.test(country)) throw new Error(`unexpected country code ${country}`)
    codes.push({ code: country, parts: [country], name: countries[country] })
    const states = hd.getStates(country, 'en') ?? {}
    for (const state of Object.keys(states).sort()) {
      codes.push({ code: `${country}-${state}`, parts: [country, state], name: states[state] })
      const regions = hd.getRegions(country, state, 'en') ?? {}
      for (const region of Object.keys(regions).sort()) {
        codes.push({ code: `${country}-${state}-${region}`, parts: [country, state, region], name: regions[region] })
      }
    }
  }
  for (const entry of codes) {
    if (!/^[A-Z0-9]+(-[A-Z0-9]+){0,2}$/.test(entry.code)) throw new Error(`unexpected code ${entry.code}`)
    entry.name = plainName(entry.name, entry.code)
  }
  return codes
}

const dayNumber = (year, month, day) => Math.round(Date.UTC(year, month - 1, day) / 86400000)
const DAY_MS = 86400000

// One code's holidays, year by year: each day of each holiday, ordered by
// date and, within a day, in date-holidays' own order.
function codeHolidays(entry) {
  const hd = new Holidays(...entry.parts)
  // No zone: start and end stay wall-clock times (see TZ above).
  hd.setTimezone(undefined)

  const calendars = new Set()
  for (const rule of hd.getRules()) for (const fn of ruleCalendars(rule.rule)) calendars.add(fn)
  let first = FIRST_YEAR
  let last = LAST_YEAR
  for (const fn of calendars) {
    if (TABLE_YEARS[fn]) {
      first = Math.max(first, TABLE_YEARS[fn][0])
      last = Math.min(last, TABLE_YEARS[fn][1])
    }
  }

  const years = new Map()
  for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) years.set(year, [])
  // The year before too: a holiday of several days may reach into the first year.
  for (let year = FIRST_YEAR - 1; year <= LAST_YEAR; ++year) {
    for (const holiday of hd.getHolidays(year)) {
      const where = `${entry.code} ${holiday.date} ${holiday.rule}`
      if (!TYPES.includes(holiday.type)) throw new Error(`${where}: unknown type ${holiday.type}`)
      const rule = hd.getRule(holiday.rule)
      if (!rule || !rule.name) throw new Error(`${where}: no names`)
      // A name given as bare text has no language: date-holidays shows it in every one.
      const names = typeof rule.name === 'string' ? { '': plainName(rule.name, where) } : taggedNames(rule.name, where)
      // The holiday's own date: an eve from 14:00 and an Islamic day from the
      // evening before alike belong to the date written.
      const match = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2})/.exec(holiday.date)
      if (!match) throw new Error(`${where}: unreadable date`)
      // A holiday from a time of its date, as an eve from 14:00; one from the
      // evening before is written as its date at midnight, a whole day.
      const from = Number(match[4]) * 60 + Number(match[5])
      if (from >= 24 * 60) throw new Error(`${where}: unreadable time`)
      const startDay = dayNumber(Number(match[1]), Number(match[2]), Number(match[3]))
      const startMs = startDay * DAY_MS
      // One entry for its date and one for each later day it still covers at
      // noon: an end at midnight adds no day, nor does Turkey's "90 hours from
      // the evening before", which ends at noon on a working day.
      const endMs = holiday.end.getTime()
      let dayCount = 1
      while (startMs + dayCount * DAY_MS + DAY_MS / 2 < endMs) ++dayCount
      if (dayCount > 366) throw new Error(`${where}: lasts ${dayCount} days`)
      for (let i = 0; i < dayCount; ++i) {
        const date = new Date((startDay + i) * DAY_MS)
        const dayYear = date.getUTCFullYear()
        if (!years.has(dayYear)) continue
        years.get(dayYear).push({
          day: startDay + i,
          type: holiday.type,
          substitute: holiday.substitute === true,
          from: i === 0 ? from : 0,
          names,
        })
      }
    }
  }
  for (const [year, list] of years) {
    // Stable: days of the year before come first within a date, as they started earlier.
    list.sort((a, b) => a.day - b.day)
    // date-holidays can give a holiday twice on one day: as a bank and an
    // optional holiday, or moved off a Sunday by its own rule and again as a
    // substitute day. Once, as the more important type, a substitute only
    // when every one of them is, and from a time only when every one is.
    const seen = new Map()
    const once = []
    for (const item of list) {
      const key = `${item.day}|${JSON.stringify(item.names)}`
      const kept = seen.get(key)
      if (kept === undefined) {
        const copy = { ...item }
        seen.set(key, copy)
        once.push(copy)
      } else {
        if (TYPES.indexOf(item.type) < TYPES.indexOf(kept.type)) kept.type = item.type
        kept.substitute = kept.substitute && item.substitute
        kept.from = Math.min(kept.from, item.from)
      }
    }
    years.set(year, once)
  }
  return { first, last, years, languages: hd.getLanguages().map(languageTag) }
}

// ---- the byte layout ------------------------------------------------------

class Bytes {
  constructor() {
    this.chunks = []
  }
  byte(value) {
    if (!Number.isInteger(value) || value < 0 || value > 255) throw new Error(`byte ${value}`)
    this.chunks.push(Buffer.from([value]))
  }
  // Unsigned LEB128, at most 32 bits.
  varint(value) {
    if (!Number.isInteger(value) || value < 0 || value > 0xffffffff) throw new Error(`varint ${value}`)
    const out = []
    do {
      let b = value & 0x7f
      value = Math.floor(value / 128)
      if (value > 0) b |= 0x80
      out.push(b)
    } while (value > 0)
    this.chunks.push(Buffer.from(out))
  }
  raw(buffer) {
    this.chunks.push(buffer)
  }
  buffer() {
    return Buffer.concat(this.chunks)
  }
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256)
  for (let n = 0; n < 256; ++n) {
    let c = n
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1
    table[n] = c >>> 0
  }
  return table
})()
function crc32(buffer) {
  let c = 0xffffffff
  for (const b of buffer) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8)
  return (c ^ 0xffffffff) >>> 0
}

// Header: "MWVHOLI" 0x1A, u16 version, u16 kind, u32 payload length, u32
// CRC-32 of the payload, all little-endian; the payload follows.
function withHeader(kind, payload) {
  const header = Buffer.alloc(20)
  header.write('MWVHOLI\x1a', 0, 'latin1')
  header.writeUInt16LE(FORMAT_VERSION, 8)
  header.writeUInt16LE(kind, 10)
  header.writeUInt32LE(payload.length, 12)
  header.writeUInt32LE(crc32(payload), 16)
  return Buffer.concat([header, payload])
}

class Pool {
  constructor() {
    this.items = []
    this.index = new Map()
  }
  id(key, value = key) {
    if (!this.index.has(key)) {
      this.index.set(key, this.items.length)
      this.items.push(value)
    }
    return this.index.get(key)
  }
}

const sameHoliday = (a, b) =>
  a.day === b.day && a.type === b.type && a.substitute === b.substitute && a.from === b.from && a.nameSet === b.nameSet

// One country's file: strings, languages, name sets, codes, then each code's
// years.
function countryFile(entries, substituteNames) {
  const strings = new Pool()
  const languages = new Pool()
  const nameSets = new Pool()
  const nameSet = (names) => {
    const pairs = Object.keys(names)
      .map((tag) => [languages.id(tag), strings.id(names[tag])])
      .sort((a, b) => a[0] - b[0])
    return nameSets.id(JSON.stringify(pairs), pairs)
  }
  // Languages and strings are numbered in a fixed walk, so the file is the
  // same each time.
  const substitute = nameSet(substituteNames)
  const codes = entries.map((entry) => {
    const data = entry.data
    const years = []
    for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
      years.push(
        data.years.get(year).map((item) => ({
          day: item.day - dayNumber(year, 1, 1),
          type: TYPES.indexOf(item.type),
          substitute: item.substitute,
          from: item.from,
          nameSet: nameSet(item.names),
        })),
      )
    }
    return {
      code: strings.id(entry.code),
      name: strings.id(entry.name),
      languages: data.languages.map((tag) => languages.id(tag)),
      first: data.first,
      last: data.last,
      years,
      entry,
    }
  })
  const position = new Map(entries.map((entry, i) => [entry.code, i]))
  for (const tag of languages.items) strings.id(tag)

  const out = new Bytes()
  out.varint(FIRST_YEAR)
  out.varint(LAST_YEAR)
  out.varint(strings.items.length)
  for (const text of strings.items) {
    const bytes = Buffer.from(text, 'utf8')
    out.varint(bytes.length)
    out.raw(bytes)
  }
  out.varint(languages.items.length)
  for (const tag of languages.items) out.varint(strings.id(tag))
  out.varint(nameSets.items.length)
  for (const pairs of nameSets.items) {
    out.varint(pairs.length)
    for (const [language, text] of pairs) {
      out.varint(language)
      out.varint(text)
    }
  }
  out.varint(substitute)

  out.varint(codes.length)
  for (const code of codes) {
    const parentCode = code.entry.parts.slice(0, -1).join('-')
    const parent = code.entry.parts.length > 1 ? position.get(parentCode) : undefined
    if (code.entry.parts.length > 1 && parent === undefined) throw new Error(`${code.entry.code}: no parent`)
    out.varint(code.code)
    out.varint(code.name)
    out.varint(parent === undefined ? 0 : parent + 1)
    out.varint(code.languages.length)
    for (const language of code.languages) out.varint(language)
    out.varint(code.first - FIRST_YEAR)
    out.varint(code.last - FIRST_YEAR)

    // Each year as a block with its length first, so a reader skips to its year.
    const block = new Bytes()
    code.years.forEach((list, y) => {
      const year = new Bytes()
      const writeList = (items) => {
        year.varint(items.length)
        let previous = 0
        for (const item of items) {
          year.varint(item.day - previous)
          previous = item.day
          year.byte(item.type | (item.substitute ? 8 : 0) | (item.from > 0 ? 16 : 0))
          if (item.from > 0) year.varint(item.from)
          year.varint(item.nameSet)
        }
      }
      if (parent === undefined) {
        writeList(list)
      } else {
        // A region: the parent's days it does not keep, then its own.
        const parentList = codes[parent].years[y]
        const used = new Array(list.length).fill(false)
        const removed = []
        parentList.forEach((item, i) => {
          const at = list.findIndex((mine, j) => !used[j] && sameHoliday(mine, item))
          if (at < 0) removed.push(i)
          else used[at] = true
        })
        const added = list.filter((_, j) => !used[j])
        year.varint(removed.length)
        let previous = 0
        for (const i of removed) {
          year.varint(i - previous)
          previous = i + 1
        }
        writeList(added)
        // The reader's merge (the parent's kept days, then its own, by date) must give the same days.
        const kept = parentList.filter((_, i) => !removed.includes(i))
        const merged = [...kept, ...added].sort((a, b) => a.day - b.day)
        if (merged.length !== list.length || merged.some((item) => !list.some((mine) => sameHoliday(mine, item)))) {
          throw new Error(`${code.entry.code} ${FIRST_YEAR + y}: the difference does not rebuild its days`)
        }
        code.years[y] = list
      }
      const bytes = year.buffer()
      block.varint(bytes.length)
      block.raw(bytes)
    })
    const bytes = block.buffer()
    out.varint(bytes.length)
    out.raw(bytes)
  }
  return withHeader(KIND_COUNTRY, out.buffer())
}

// The index: every code, its name and the years it covers, for the list.
function indexFile(entries) {
  const out = new Bytes()
  out.varint(FIRST_YEAR)
  out.varint(LAST_YEAR)
  out.varint(entries.length)
  for (const entry of entries) {
    for (const text of [entry.code, entry.name]) {
      const bytes = Buffer.from(text, 'utf8')
      out.varint(bytes.length)
      out.raw(bytes)
    }
    out.varint(entry.data.first - FIRST_YEAR)
    out.varint(entry.data.last - FIRST_YEAR)
  }
  return withHeader(KIND_INDEX, out.buffer())
}

// The sources each country's data names (Wikipedia articles it adapts, laws
// and official calendars), as its YAML files' @attrib and @source comments.
function countrySources() {
  const folder = path.join(here, 'node_modules', 'date-holidays', 'data', 'countries')
  const lines = []
  for (const name of fs.readdirSync(folder).filter((file) => file.endsWith('.yaml')).sort()) {
    const urls = []
    for (const match of fs.readFileSync(path.join(folder, name), 'utf8').matchAll(/#\s*@(?:attrib|source)\s+(\S+)/g)) {
      if (!urls.includes(match[1])) urls.push(match[1])
    }
    if (urls.length) lines.push(`${name.replace(/\.yaml$/, '')}:`, ...urls.map((url) => `  ${url}`))
  }
  return lines
}

function attributionText() {
  const facts = packageFacts('date-holidays')
  const parser = packageFacts('date-holidays-parser')
  const person = (p) => (typeof p === 'string' ? p : [p.name, p.email && `<${p.email}>`].filter(Boolean).join(' '))
  const people = (list) => [...new Set((list ?? []).map(person))].map((who) => `  ${who}`)
  return [
    'Public holidays for mwvcalgen',
    '',
    'The files in this folder are made from the data of the npm package',
    `date-holidays ${facts.version} (read with date-holidays-parser ${parser.version}),`,
    facts.homepage,
    '',
    'Its data is licensed under the Creative Commons Attribution-ShareAlike 4.0',
    'International licence (CC BY-SA 4.0),',
    'https://creativecommons.org/licenses/by-sa/4.0/legalcode',
    'These files adapt it (each year\'s dates worked out and stored in a compact',
    'form) and are shared under the same licence, CC BY-SA 4.0. The data of',
    'date-holidays relies on Wikipedia articles and official sources; those each',
    'country names are listed at the end.',
    '',
    `Author: ${person(facts.author)}`,
    'Maintainers:',
    ...people(facts.maintainers),
    'Contributors:',
    ...people(facts.contributors),
    '',
    'Sources named in the data of date-holidays, by country:',
    ...countrySources(),
    '',
  ].join('\n')
}

function main() {
  const outDir = process.argv[2]
  if (!outDir) {
    console.error('usage: node make-holiday-data.mjs OUTPUT-FOLDER')
    process.exit(2)
  }
  const data = JSON.parse(fs.readFileSync(path.join(here, 'node_modules', 'date-holidays', 'data', 'holidays.json'), 'utf8'))
  const substitute = taggedNames(data.names.substitutes.name, 'the substitute day')
  const entries = allCodes()
  for (const entry of entries) entry.data = codeHolidays(entry)

  fs.mkdirSync(outDir, { recursive: true })
  for (const name of fs.readdirSync(outDir)) {
    if (/^[A-Z]{2}\.hol$/.test(name)) fs.unlinkSync(path.join(outDir, name))
  }
  const countries = [...new Set(entries.map((entry) => entry.parts[0]))]
  for (const country of countries) {
    const mine = entries.filter((entry) => entry.parts[0] === country)
    fs.writeFileSync(path.join(outDir, `${country}.hol`), countryFile(mine, substitute))
  }
  fs.writeFileSync(path.join(outDir, 'index.hol'), indexFile(entries))
  fs.writeFileSync(path.join(outDir, 'README'), attributionText())
}

main()
