// Turns the published tables of the calendars whose authority ICU does not
// always follow into the planner's calendar data, and into reference tables
// the tests compare with. The same package versions give byte-identical files.
//
// Usage: node make-calendar-data.mjs DATA-FOLDER REFERENCE-FOLDER
//
// Each file has one line per calendar year:
//   YEAR <TAB> FIRST-DAY (ISO) <TAB> MONTHS
// where MONTHS is each month in order as NUMBER[L]=LENGTH, L marking a leap
// month, separated by blanks. YEAR is the year as --year names it (for the
// Chinese and Korean calendars the Gregorian year in which the lunar year
// begins). Lines starting with # are comments. calendars/calendar_data.cpp
// reads them; change both together.

import fs from 'node:fs'
import path from 'node:path'
import { createRequire } from 'node:module'

const require = createRequire(import.meta.url)
const here = path.dirname(new URL(import.meta.url).pathname)
const version = (name) => JSON.parse(fs.readFileSync(path.join(here, 'node_modules', name, 'package.json'), 'utf8')).version

const jalaali = require('jalaali-js')
const { hijriToGregorian } = require('@tabby_ai/hijri-converter')
const { LunarYear, Solar } = require('lunar-javascript')
const KoreanLunarCalendarModule = require('korean-lunar-calendar')
const KoreanLunarCalendar = KoreanLunarCalendarModule.default ?? KoreanLunarCalendarModule
const momentHijri = require('moment-hijri')
const { HDate } = require('@hebcal/hdate')
// Its default locale writes Arabic-Indic digits.
momentHijri.locale('en')

const DAY_MS = 86400000
const iso = (y, m, d) => `${String(y).padStart(4, '0')}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`
const dayNumber = (y, m, d) => Date.UTC(y, m - 1, d) / DAY_MS
const isoOfDay = (n) => new Date(n * DAY_MS).toISOString().slice(0, 10)

function write(folder, name, header, years) {
  const lines = [...header.map((line) => `# ${line}`)]
  for (const { year, first, months } of years) {
    lines.push(`${year}\t${first}\t${months.map((m) => `${m.number}${m.leap ? 'L' : ''}=${m.length}`).join(' ')}`)
  }
  fs.mkdirSync(folder, { recursive: true })
  fs.writeFileSync(path.join(folder, name), lines.join('\n') + '\n')
}

// The Hebrew calendar as hebcal reckons it: months from Tishri, Adar I (hebcal's
// month 12 in a leap year) marked as the leap month.
function hebrew() {
  const years = []
  for (let year = 5660; year <= 5861; ++year) {
    const leap = HDate.isLeapYear(year)
    const order = [7, 8, 9, 10, 11, 12, ...(leap ? [13] : []), 1, 2, 3, 4, 5, 6]
    const months = order.map((month, i) => ({ number: i + 1, leap: leap && month === 12, length: HDate.daysInMonth(month, year) }))
    const g = new HDate(1, 7, year).greg()
    years.push({ year, first: iso(g.getFullYear(), g.getMonth() + 1, g.getDate()), months })
  }
  return years
}

// Iran's calendar: Nowruz as jalaali-js places it (its year-start rule follows
// the vernal equinox at Tehran, the official rule, over these years).
function persian() {
  const years = []
  for (let year = 1278; year <= 1480; ++year) {
    const g = jalaali.toGregorian(year, 1, 1)
    const months = []
    for (let month = 1; month <= 12; ++month) months.push({ number: month, leap: false, length: jalaali.jalaaliMonthLength(year, month) })
    years.push({ year, first: iso(g.gy, g.gm, g.gd), months })
  }
  return years
}

// Saudi Arabia's Umm al-Qura calendar over the years its tables were published.
function ummAlQura() {
  const years = []
  for (let year = 1343; year <= 1500; ++year) {
    const start = (y, m) => {
      const g = hijriToGregorian({ year: y, month: m, day: 1 })
      return dayNumber(g.year, g.month, g.day)
    }
    const months = []
    for (let month = 1; month <= 12; ++month) {
      const next = month < 12 ? start(year, month + 1) : year < 1500 ? start(year + 1, 1) : start(year, 12) + lastLength(year)
      months.push({ number: month, leap: false, length: next - start(year, month) })
    }
    years.push({ year, first: isoOfDay(start(year, 1)), months })
  }
  return years
}
// The length of 1500's last month, the last the table holds.
function lastLength(year) {
  for (let day = 30; day >= 29; --day) {
    try {
      hijriToGregorian({ year, month: 12, day })
      return day
    } catch {}
  }
  throw new Error('no last day of the table')
}

// The same calendar from moment-hijri's table (a second, separately kept
// copy of the published tables), for the tests.
function ummAlQuraMomentHijri() {
  const years = []
  // 1500 is its table's last year, whose last month it cannot measure.
  for (let year = 1356; year <= 1499; ++year) {
    const months = []
    let first
    for (let month = 0; month < 12; ++month) {
      const m = momentHijri(`${year}/${month + 1}/1`, 'iYYYY/iM/iD')
      if (month === 0) first = m.format('YYYY-MM-DD')
      months.push({ number: month + 1, leap: false, length: m.iDaysInMonth() })
    }
    years.push({ year, first, months })
  }
  return years
}

// The Chinese calendar as lunar-javascript (tables from China's Purple
// Mountain Observatory) has it: each lunar year that begins in Gregorian 1900..2100.
function chinese() {
  const years = []
  for (let year = 1900; year <= 2100; ++year) {
    const months = LunarYear.fromYear(year).getMonthsInYear().map((m) => ({ number: Math.abs(m.getMonth()), leap: m.getMonth() < 0, length: m.getDayCount() }))
    const first = Solar.fromJulianDay(LunarYear.fromYear(year).getMonthsInYear()[0].getFirstJulianDay()).toYmd()
    years.push({ year, first, months })
  }
  return years
}

// The Korean calendar as the Korea Astronomy and Space Science Institute
// publishes it, from korean-lunar-calendar's table (lunar years 1900..2049).
function dangi() {
  const calendar = new KoreanLunarCalendar()
  const solar = (year, month, day, leap) => {
    if (!calendar.setLunarDate(year, month, day, leap)) return null
    const s = calendar.getSolarCalendar()
    return dayNumber(s.year, s.month, s.day)
  }
  const years = []
  for (let year = 1900; year <= 2049; ++year) {
    const starts = []
    for (let month = 1; month <= 12; ++month) {
      starts.push({ number: month, leap: false, day: solar(year, month, 1, false) })
      const leapDay = solar(year, month, 1, true)
      if (leapDay !== null && leapDay !== starts[starts.length - 1].day) starts.push({ number: month, leap: true, day: leapDay })
    }
    const end = solar(year + 1, 1, 1, false)
    const months = starts.map((m, i) => ({ number: m.number, leap: m.leap, length: (i + 1 < starts.length ? starts[i + 1].day : end) - m.day }))
    years.push({ year, first: isoOfDay(starts[0].day), months })
  }
  return years
}

const [dataFolder, referenceFolder] = process.argv.slice(2)
if (!dataFolder || !referenceFolder) throw new Error('usage: node make-calendar-data.mjs DATA-FOLDER REFERENCE-FOLDER')
const made = (name) => `made from ${name} ${version(name)} (MIT licence) by calendars/generator/make-calendar-data.mjs`
write(dataFolder, 'hebrew.tsv', [made('@hebcal/hdate'), 'Hebrew years 5660-5861, months from Tishri'], hebrew())
write(dataFolder, 'islamic-umalqura.tsv', [made('@tabby_ai/hijri-converter'), 'Umm al-Qura years 1343-1500'], ummAlQura())
write(dataFolder, 'chinese.tsv', [made('lunar-javascript'), 'lunar years beginning in 1900-2100'], chinese())
write(dataFolder, 'dangi.tsv', [made('korean-lunar-calendar'), 'Korean lunar years 1900-2049'], dangi())
write(referenceFolder, 'persian-jalaali.tsv', [made('jalaali-js'), 'Solar Hijri years 1278-1480'], persian())
write(referenceFolder, 'islamic-umalqura-moment-hijri.tsv', [made('moment-hijri'), 'Umm al-Qura years 1356-1499'], ummAlQuraMomentHijri())
