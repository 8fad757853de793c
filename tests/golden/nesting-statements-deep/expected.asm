* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
       DEF MAIN
MAIN
       MOV     @X, 8
       JNE     $ + 6
       B       @C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
       MOV     @X, 8
       JNE     $ + 6
       B       @C$4
       MOV     @X, 8
       JNE     $ + 6
       B       @C$5
       MOV     @X, 8
       JNE     $ + 6
       B       @C$6
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
       MOV     @X, 8
       JNE     $ + 6
       B       @C$8
       MOV     @X, 8
       JNE     $ + 6
       B       @C$9
       MOV     @X, 8
       JNE     $ + 6
       B       @C$10
       MOV     @X, 8
       JNE     $ + 6
       B       @C$11
       MOV     @X, 8
       JNE     $ + 6
       B       @C$12
       MOV     @X, 8
       JNE     $ + 6
       B       @C$13
       MOV     @X, 8
       JNE     $ + 6
       B       @C$14
       MOV     @X, 8
       JNE     $ + 6
       B       @C$15
       MOV     @X, 8
       JNE     $ + 6
       B       @C$16
       MOV     @X, 8
       JNE     $ + 6
       B       @C$17
       MOV     @X, 8
       JNE     $ + 6
       B       @C$18
       MOV     @X, 8
       JNE     $ + 6
       B       @C$19
       MOV     @X, 8
       JNE     $ + 6
       B       @C$20
       MOV     @X, 8
       JNE     $ + 6
       B       @C$21
       MOV     @X, 8
       JNE     $ + 6
       B       @C$22
       MOV     @X, 8
       JNE     $ + 6
       B       @C$23
       MOV     @X, 8
       JNE     $ + 6
       B       @C$24
       MOV     @X, 8
       JNE     $ + 6
       B       @C$25
       MOV     @X, 8
       JNE     $ + 6
       B       @C$26
       MOV     @X, 8
       JNE     $ + 6
       B       @C$27
       MOV     @X, 8
       JNE     $ + 6
       B       @C$28
       MOV     @X, 8
       JNE     $ + 6
       B       @C$29
       MOV     @X, 8
       JNE     $ + 6
       B       @C$30
       MOV     @X, 8
       JNE     $ + 6
       B       @C$31
       MOV     @X, 8
       JNE     $ + 6
       B       @C$32
       MOV     @X, 8
       JNE     $ + 6
       B       @C$33
       MOV     @X, 8
       JNE     $ + 6
       B       @C$34
       MOV     @X, 8
       JNE     $ + 6
       B       @C$35
       MOV     @X, 8
       JNE     $ + 6
       B       @C$36
       MOV     @X, 8
       JNE     $ + 6
       B       @C$37
       MOV     @X, 8
       JNE     $ + 6
       B       @C$38
       MOV     @X, 8
       JNE     $ + 6
       B       @C$39
       MOV     @X, 8
       JNE     $ + 6
       B       @C$40
       MOV     @X, 8
       JNE     $ + 6
       B       @C$41
       MOV     @X, 8
       JNE     $ + 6
       B       @C$42
       MOV     @X, 8
       JNE     $ + 6
       B       @C$43
       MOV     @X, 8
       JNE     $ + 6
       B       @C$44
       MOV     @X, 8
       JNE     $ + 6
       B       @C$45
       MOV     @X, 8
       JNE     $ + 6
       B       @C$46
       MOV     @X, 8
       JNE     $ + 6
       B       @C$47
       MOV     @X, 8
       JNE     $ + 6
       B       @C$48
       MOV     @X, 8
       JNE     $ + 6
       B       @C$49
       MOV     @X, 8
       JNE     $ + 6
       B       @C$50
       MOV     @X, 8
       JNE     $ + 6
       B       @C$51
       MOV     @X, 8
       JNE     $ + 6
       B       @C$52
       MOV     @X, 8
       JNE     $ + 6
       B       @C$53
       MOV     @X, 8
       JNE     $ + 6
       B       @C$54
       MOV     @X, 8
       JNE     $ + 6
       B       @C$55
       MOV     @X, 8
       JNE     $ + 6
       B       @C$56
       MOV     @X, 8
       JNE     $ + 6
       B       @C$57
       MOV     @X, 8
       JNE     $ + 6
       B       @C$58
       MOV     @X, 8
       JNE     $ + 6
       B       @C$59
       MOV     @X, 8
       JNE     $ + 6
       B       @C$60
       MOV     @X, 8
       JNE     $ + 6
       B       @C$61
       MOV     @X, 8
       JNE     $ + 6
       B       @C$62
       MOV     @X, 8
       JNE     $ + 6
       B       @C$63
       MOV     @X, 8
       JNE     $ + 6
       B       @C$64
       MOV     @X, 8
       JNE     $ + 6
       B       @C$65
       MOV     @X, 8
       JNE     $ + 6
       B       @C$66
       MOV     @X, 8
       JNE     $ + 6
       B       @C$67
       MOV     @X, 8
       JNE     $ + 6
       B       @C$68
       MOV     @X, 8
       JNE     $ + 6
       B       @C$69
       MOV     @X, 8
       JNE     $ + 6
       B       @C$70
       MOV     @X, 8
       JNE     $ + 6
       B       @C$71
       MOV     @X, 8
       JNE     $ + 6
       B       @C$72
       MOV     @X, 8
       JNE     $ + 6
       B       @C$73
       MOV     @X, 8
       JNE     $ + 6
       B       @C$74
       MOV     @X, 8
       JNE     $ + 6
       B       @C$75
       MOV     @X, 8
       JNE     $ + 6
       B       @C$76
       MOV     @X, 8
       JNE     $ + 6
       B       @C$77
       MOV     @X, 8
       JNE     $ + 6
       B       @C$78
       MOV     @X, 8
       JNE     $ + 6
       B       @C$79
       MOV     @X, 8
       JNE     $ + 6
       B       @C$80
       MOV     @X, 8
       JNE     $ + 6
       B       @C$81
       MOV     @X, 8
       JNE     $ + 6
       B       @C$82
       MOV     @X, 8
       JNE     $ + 6
       B       @C$83
       MOV     @X, 8
       JNE     $ + 6
       B       @C$84
       MOV     @X, 8
       JNE     $ + 6
       B       @C$85
       MOV     @X, 8
       JNE     $ + 6
       B       @C$86
       MOV     @X, 8
       JNE     $ + 6
       B       @C$87
       MOV     @X, 8
       JNE     $ + 6
       B       @C$88
       MOV     @X, 8
       JNE     $ + 6
       B       @C$89
       MOV     @X, 8
       JNE     $ + 6
       B       @C$90
       MOV     @X, 8
       JNE     $ + 6
       B       @C$91
       MOV     @X, 8
       JNE     $ + 6
       B       @C$92
       MOV     @X, 8
       JNE     $ + 6
       B       @C$93
       MOV     @X, 8
       JNE     $ + 6
       B       @C$94
       MOV     @X, 8
       JNE     $ + 6
       B       @C$95
       MOV     @X, 8
       JNE     $ + 6
       B       @C$96
       MOV     @X, 8
       JNE     $ + 6
       B       @C$97
       MOV     @X, 8
       JNE     $ + 6
       B       @C$98
       MOV     @X, 8
       JNE     $ + 6
       B       @C$99
       MOV     @X, 8
       JNE     $ + 6
       B       @C$100
       MOV     @X, 8
       JNE     $ + 6
       B       @C$101
       MOV     @X, 8
       JNE     $ + 6
       B       @C$102
       MOV     @X, 8
       JNE     $ + 6
       B       @C$103
       MOV     @X, 8
       JNE     $ + 6
       B       @C$104
       MOV     @X, 8
       JNE     $ + 6
       B       @C$105
       MOV     @X, 8
       JNE     $ + 6
       B       @C$106
       MOV     @X, 8
       JNE     $ + 6
       B       @C$107
       MOV     @X, 8
       JNE     $ + 6
       B       @C$108
       MOV     @X, 8
       JNE     $ + 6
       B       @C$109
       MOV     @X, 8
       JNE     $ + 6
       B       @C$110
       MOV     @X, 8
       JNE     $ + 6
       B       @C$111
       MOV     @X, 8
       JNE     $ + 6
       B       @C$112
       MOV     @X, 8
       JNE     $ + 6
       B       @C$113
       MOV     @X, 8
       JNE     $ + 6
       B       @C$114
       MOV     @X, 8
       JNE     $ + 6
       B       @C$115
       MOV     @X, 8
       JNE     $ + 6
       B       @C$116
       MOV     @X, 8
       JNE     $ + 6
       B       @C$117
       MOV     @X, 8
       JNE     $ + 6
       B       @C$118
       MOV     @X, 8
       JNE     $ + 6
       B       @C$119
       MOV     @X, 8
       JNE     $ + 6
       B       @C$120
       MOV     @X, 8
       JNE     $ + 6
       B       @C$121
       MOV     @X, 8
       JNE     $ + 6
       B       @C$122
       MOV     @X, 8
       JNE     $ + 6
       B       @C$123
       MOV     @X, 8
       JNE     $ + 6
       B       @C$124
       MOV     @X, 8
       JNE     $ + 6
       B       @C$125
       MOV     @X, 8
       JNE     $ + 6
       B       @C$126
       MOV     @X, 8
       JNE     $ + 6
       B       @C$127
       MOV     @X, 8
       JNE     $ + 6
       B       @C$128
       MOV     @X, 8
       JNE     $ + 6
       B       @C$129
       MOV     @X, 8
       JNE     $ + 6
       B       @C$130
       MOV     @X, 8
       JNE     $ + 6
       B       @C$131
       MOV     @X, 8
       JNE     $ + 6
       B       @C$132
       MOV     @X, 8
       JNE     $ + 6
       B       @C$133
       MOV     @X, 8
       JNE     $ + 6
       B       @C$134
       MOV     @X, 8
       JNE     $ + 6
       B       @C$135
       MOV     @X, 8
       JNE     $ + 6
       B       @C$136
       MOV     @X, 8
       JNE     $ + 6
       B       @C$137
       MOV     @X, 8
       JNE     $ + 6
       B       @C$138
       MOV     @X, 8
       JNE     $ + 6
       B       @C$139
       MOV     @X, 8
       JNE     $ + 6
       B       @C$140
       MOV     @X, 8
       JNE     $ + 6
       B       @C$141
       MOV     @X, 8
       JNE     $ + 6
       B       @C$142
       MOV     @X, 8
       JNE     $ + 6
       B       @C$143
       MOV     @X, 8
       JNE     $ + 6
       B       @C$144
       MOV     @X, 8
       JNE     $ + 6
       B       @C$145
       MOV     @X, 8
       JNE     $ + 6
       B       @C$146
       MOV     @X, 8
       JNE     $ + 6
       B       @C$147
       MOV     @X, 8
       JNE     $ + 6
       B       @C$148
       MOV     @X, 8
       JNE     $ + 6
       B       @C$149
       MOV     @X, 8
       JNE     $ + 6
       B       @C$150
       MOV     @X, 8
       JNE     $ + 6
       B       @C$151
       MOV     @X, 8
       JNE     $ + 6
       B       @C$152
       MOV     @X, 8
       JNE     $ + 6
       B       @C$153
       MOV     @X, 8
       JNE     $ + 6
       B       @C$154
       MOV     @X, 8
       JNE     $ + 6
       B       @C$155
       MOV     @X, 8
       JNE     $ + 6
       B       @C$156
       MOV     @X, 8
       JNE     $ + 6
       B       @C$157
       MOV     @X, 8
       JNE     $ + 6
       B       @C$158
       MOV     @X, 8
       JNE     $ + 6
       B       @C$159
       MOV     @X, 8
       JNE     $ + 6
       B       @C$160
       MOV     @X, 8
       JNE     $ + 6
       B       @C$161
       MOV     @X, 8
       JNE     $ + 6
       B       @C$162
       MOV     @X, 8
       JNE     $ + 6
       B       @C$163
       MOV     @X, 8
       JNE     $ + 6
       B       @C$164
       MOV     @X, 8
       JNE     $ + 6
       B       @C$165
       MOV     @X, 8
       JNE     $ + 6
       B       @C$166
       MOV     @X, 8
       JNE     $ + 6
       B       @C$167
       MOV     @X, 8
       JNE     $ + 6
       B       @C$168
       MOV     @X, 8
       JNE     $ + 6
       B       @C$169
       MOV     @X, 8
       JNE     $ + 6
       B       @C$170
       MOV     @X, 8
       JNE     $ + 6
       B       @C$171
       MOV     @X, 8
       JNE     $ + 6
       B       @C$172
       MOV     @X, 8
       JNE     $ + 6
       B       @C$173
       MOV     @X, 8
       JNE     $ + 6
       B       @C$174
       MOV     @X, 8
       JNE     $ + 6
       B       @C$175
       MOV     @X, 8
       JNE     $ + 6
       B       @C$176
       MOV     @X, 8
       JNE     $ + 6
       B       @C$177
       MOV     @X, 8
       JNE     $ + 6
       B       @C$178
       MOV     @X, 8
       JNE     $ + 6
       B       @C$179
       MOV     @X, 8
       JNE     $ + 6
       B       @C$180
       MOV     @X, 8
       JNE     $ + 6
       B       @C$181
       MOV     @X, 8
       JNE     $ + 6
       B       @C$182
       MOV     @X, 8
       JNE     $ + 6
       B       @C$183
       MOV     @X, 8
       JNE     $ + 6
       B       @C$184
       MOV     @X, 8
       JNE     $ + 6
       B       @C$185
       MOV     @X, 8
       JNE     $ + 6
       B       @C$186
       MOV     @X, 8
       JNE     $ + 6
       B       @C$187
       MOV     @X, 8
       JNE     $ + 6
       B       @C$188
       MOV     @X, 8
       JNE     $ + 6
       B       @C$189
       MOV     @X, 8
       JNE     $ + 6
       B       @C$190
       MOV     @X, 8
       JNE     $ + 6
       B       @C$191
       MOV     @X, 8
       JNE     $ + 6
       B       @C$192
       MOV     @X, 8
       JNE     $ + 6
       B       @C$193
       MOV     @X, 8
       JNE     $ + 6
       B       @C$194
       MOV     @X, 8
       JNE     $ + 6
       B       @C$195
       MOV     @X, 8
       JNE     $ + 6
       B       @C$196
       MOV     @X, 8
       JNE     $ + 6
       B       @C$197
       MOV     @X, 8
       JNE     $ + 6
       B       @C$198
       MOV     @X, 8
       JNE     $ + 6
       B       @C$199
       LI      8, 1
       MOV     8, @X
C$199
C$198
C$197
C$196
C$195
C$194
C$193
C$192
C$191
C$190
C$189
C$188
C$187
C$186
C$185
C$184
C$183
C$182
C$181
C$180
C$179
C$178
C$177
C$176
C$175
C$174
C$173
C$172
C$171
C$170
C$169
C$168
C$167
C$166
C$165
C$164
C$163
C$162
C$161
C$160
C$159
C$158
C$157
C$156
C$155
C$154
C$153
C$152
C$151
C$150
C$149
C$148
C$147
C$146
C$145
C$144
C$143
C$142
C$141
C$140
C$139
C$138
C$137
C$136
C$135
C$134
C$133
C$132
C$131
C$130
C$129
C$128
C$127
C$126
C$125
C$124
C$123
C$122
C$121
C$120
C$119
C$118
C$117
C$116
C$115
C$114
C$113
C$112
C$111
C$110
C$109
C$108
C$107
C$106
C$105
C$104
C$103
C$102
C$101
C$100
C$99
C$98
C$97
C$96
C$95
C$94
C$93
C$92
C$91
C$90
C$89
C$88
C$87
C$86
C$85
C$84
C$83
C$82
C$81
C$80
C$79
C$78
C$77
C$76
C$75
C$74
C$73
C$72
C$71
C$70
C$69
C$68
C$67
C$66
C$65
C$64
C$63
C$62
C$61
C$60
C$59
C$58
C$57
C$56
C$55
C$54
C$53
C$52
C$51
C$50
C$49
C$48
C$47
C$46
C$45
C$44
C$43
C$42
C$41
C$40
C$39
C$38
C$37
C$36
C$35
C$34
C$33
C$32
C$31
C$30
C$29
C$28
C$27
C$26
C$25
C$24
C$23
C$22
C$21
C$20
C$19
C$18
C$17
C$16
C$15
C$14
C$13
C$12
C$11
C$10
C$9
C$8
C$7
C$6
C$5
C$4
C$3
C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$200
       MOV     @X, 8
       JNE     $ + 6
       B       @C$201
       MOV     @X, 8
       JNE     $ + 6
       B       @C$202
       MOV     @X, 8
       JNE     $ + 6
       B       @C$203
       MOV     @X, 8
       JNE     $ + 6
       B       @C$204
       MOV     @X, 8
       JNE     $ + 6
       B       @C$205
       MOV     @X, 8
       JNE     $ + 6
       B       @C$206
       MOV     @X, 8
       JNE     $ + 6
       B       @C$207
       MOV     @X, 8
       JNE     $ + 6
       B       @C$208
       MOV     @X, 8
       JNE     $ + 6
       B       @C$209
       MOV     @X, 8
       JNE     $ + 6
       B       @C$210
       MOV     @X, 8
       JNE     $ + 6
       B       @C$211
       MOV     @X, 8
       JNE     $ + 6
       B       @C$212
       MOV     @X, 8
       JNE     $ + 6
       B       @C$213
       MOV     @X, 8
       JNE     $ + 6
       B       @C$214
       MOV     @X, 8
       JNE     $ + 6
       B       @C$215
       MOV     @X, 8
       JNE     $ + 6
       B       @C$216
       MOV     @X, 8
       JNE     $ + 6
       B       @C$217
       MOV     @X, 8
       JNE     $ + 6
       B       @C$218
       MOV     @X, 8
       JNE     $ + 6
       B       @C$219
       MOV     @X, 8
       JNE     $ + 6
       B       @C$220
       MOV     @X, 8
       JNE     $ + 6
       B       @C$221
       MOV     @X, 8
       JNE     $ + 6
       B       @C$222
       MOV     @X, 8
       JNE     $ + 6
       B       @C$223
       MOV     @X, 8
       JNE     $ + 6
       B       @C$224
       MOV     @X, 8
       JNE     $ + 6
       B       @C$225
       MOV     @X, 8
       JNE     $ + 6
       B       @C$226
       MOV     @X, 8
       JNE     $ + 6
       B       @C$227
       MOV     @X, 8
       JNE     $ + 6
       B       @C$228
       MOV     @X, 8
       JNE     $ + 6
       B       @C$229
       MOV     @X, 8
       JNE     $ + 6
       B       @C$230
       MOV     @X, 8
       JNE     $ + 6
       B       @C$231
       MOV     @X, 8
       JNE     $ + 6
       B       @C$232
       MOV     @X, 8
       JNE     $ + 6
       B       @C$233
       MOV     @X, 8
       JNE     $ + 6
       B       @C$234
       MOV     @X, 8
       JNE     $ + 6
       B       @C$235
       MOV     @X, 8
       JNE     $ + 6
       B       @C$236
       MOV     @X, 8
       JNE     $ + 6
       B       @C$237
       MOV     @X, 8
       JNE     $ + 6
       B       @C$238
       MOV     @X, 8
       JNE     $ + 6
       B       @C$239
       MOV     @X, 8
       JNE     $ + 6
       B       @C$240
       MOV     @X, 8
       JNE     $ + 6
       B       @C$241
       MOV     @X, 8
       JNE     $ + 6
       B       @C$242
       MOV     @X, 8
       JNE     $ + 6
       B       @C$243
       MOV     @X, 8
       JNE     $ + 6
       B       @C$244
       MOV     @X, 8
       JNE     $ + 6
       B       @C$245
       MOV     @X, 8
       JNE     $ + 6
       B       @C$246
       MOV     @X, 8
       JNE     $ + 6
       B       @C$247
       MOV     @X, 8
       JNE     $ + 6
       B       @C$248
       MOV     @X, 8
       JNE     $ + 6
       B       @C$249
       MOV     @X, 8
       JNE     $ + 6
       B       @C$250
       MOV     @X, 8
       JNE     $ + 6
       B       @C$251
       MOV     @X, 8
       JNE     $ + 6
       B       @C$252
       MOV     @X, 8
       JNE     $ + 6
       B       @C$253
       MOV     @X, 8
       JNE     $ + 6
       B       @C$254
       MOV     @X, 8
       JNE     $ + 6
       B       @C$255
       MOV     @X, 8
       JNE     $ + 6
       B       @C$256
       MOV     @X, 8
       JNE     $ + 6
       B       @C$257
       MOV     @X, 8
       JNE     $ + 6
       B       @C$258
       MOV     @X, 8
       JNE     $ + 6
       B       @C$259
       MOV     @X, 8
       JNE     $ + 6
       B       @C$260
       MOV     @X, 8
       JNE     $ + 6
       B       @C$261
       MOV     @X, 8
       JNE     $ + 6
       B       @C$262
       MOV     @X, 8
       JNE     $ + 6
       B       @C$263
       MOV     @X, 8
       JNE     $ + 6
       B       @C$264
       MOV     @X, 8
       JNE     $ + 6
       B       @C$265
       MOV     @X, 8
       JNE     $ + 6
       B       @C$266
       MOV     @X, 8
       JNE     $ + 6
       B       @C$267
       MOV     @X, 8
       JNE     $ + 6
       B       @C$268
       MOV     @X, 8
       JNE     $ + 6
       B       @C$269
       MOV     @X, 8
       JNE     $ + 6
       B       @C$270
       MOV     @X, 8
       JNE     $ + 6
       B       @C$271
       MOV     @X, 8
       JNE     $ + 6
       B       @C$272
       MOV     @X, 8
       JNE     $ + 6
       B       @C$273
       MOV     @X, 8
       JNE     $ + 6
       B       @C$274
       MOV     @X, 8
       JNE     $ + 6
       B       @C$275
       MOV     @X, 8
       JNE     $ + 6
       B       @C$276
       MOV     @X, 8
       JNE     $ + 6
       B       @C$277
       MOV     @X, 8
       JNE     $ + 6
       B       @C$278
       MOV     @X, 8
       JNE     $ + 6
       B       @C$279
       MOV     @X, 8
       JNE     $ + 6
       B       @C$280
       MOV     @X, 8
       JNE     $ + 6
       B       @C$281
       MOV     @X, 8
       JNE     $ + 6
       B       @C$282
       MOV     @X, 8
       JNE     $ + 6
       B       @C$283
       MOV     @X, 8
       JNE     $ + 6
       B       @C$284
       MOV     @X, 8
       JNE     $ + 6
       B       @C$285
       MOV     @X, 8
       JNE     $ + 6
       B       @C$286
       MOV     @X, 8
       JNE     $ + 6
       B       @C$287
       MOV     @X, 8
       JNE     $ + 6
       B       @C$288
       MOV     @X, 8
       JNE     $ + 6
       B       @C$289
       MOV     @X, 8
       JNE     $ + 6
       B       @C$290
       MOV     @X, 8
       JNE     $ + 6
       B       @C$291
       MOV     @X, 8
       JNE     $ + 6
       B       @C$292
       MOV     @X, 8
       JNE     $ + 6
       B       @C$293
       MOV     @X, 8
       JNE     $ + 6
       B       @C$294
       MOV     @X, 8
       JNE     $ + 6
       B       @C$295
       MOV     @X, 8
       JNE     $ + 6
       B       @C$296
       MOV     @X, 8
       JNE     $ + 6
       B       @C$297
       MOV     @X, 8
       JNE     $ + 6
       B       @C$298
       MOV     @X, 8
       JNE     $ + 6
       B       @C$299
       MOV     @X, 8
       JNE     $ + 6
       B       @C$300
       MOV     @X, 8
       JNE     $ + 6
       B       @C$301
       MOV     @X, 8
       JNE     $ + 6
       B       @C$302
       MOV     @X, 8
       JNE     $ + 6
       B       @C$303
       MOV     @X, 8
       JNE     $ + 6
       B       @C$304
       MOV     @X, 8
       JNE     $ + 6
       B       @C$305
       MOV     @X, 8
       JNE     $ + 6
       B       @C$306
       MOV     @X, 8
       JNE     $ + 6
       B       @C$307
       MOV     @X, 8
       JNE     $ + 6
       B       @C$308
       MOV     @X, 8
       JNE     $ + 6
       B       @C$309
       MOV     @X, 8
       JNE     $ + 6
       B       @C$310
       MOV     @X, 8
       JNE     $ + 6
       B       @C$311
       MOV     @X, 8
       JNE     $ + 6
       B       @C$312
       MOV     @X, 8
       JNE     $ + 6
       B       @C$313
       MOV     @X, 8
       JNE     $ + 6
       B       @C$314
       MOV     @X, 8
       JNE     $ + 6
       B       @C$315
       MOV     @X, 8
       JNE     $ + 6
       B       @C$316
       MOV     @X, 8
       JNE     $ + 6
       B       @C$317
       MOV     @X, 8
       JNE     $ + 6
       B       @C$318
       MOV     @X, 8
       JNE     $ + 6
       B       @C$319
       MOV     @X, 8
       JNE     $ + 6
       B       @C$320
       MOV     @X, 8
       JNE     $ + 6
       B       @C$321
       MOV     @X, 8
       JNE     $ + 6
       B       @C$322
       MOV     @X, 8
       JNE     $ + 6
       B       @C$323
       MOV     @X, 8
       JNE     $ + 6
       B       @C$324
       MOV     @X, 8
       JNE     $ + 6
       B       @C$325
       MOV     @X, 8
       JNE     $ + 6
       B       @C$326
       MOV     @X, 8
       JNE     $ + 6
       B       @C$327
       MOV     @X, 8
       JNE     $ + 6
       B       @C$328
       MOV     @X, 8
       JNE     $ + 6
       B       @C$329
       MOV     @X, 8
       JNE     $ + 6
       B       @C$330
       MOV     @X, 8
       JNE     $ + 6
       B       @C$331
       MOV     @X, 8
       JNE     $ + 6
       B       @C$332
       MOV     @X, 8
       JNE     $ + 6
       B       @C$333
       MOV     @X, 8
       JNE     $ + 6
       B       @C$334
       MOV     @X, 8
       JNE     $ + 6
       B       @C$335
       MOV     @X, 8
       JNE     $ + 6
       B       @C$336
       MOV     @X, 8
       JNE     $ + 6
       B       @C$337
       MOV     @X, 8
       JNE     $ + 6
       B       @C$338
       MOV     @X, 8
       JNE     $ + 6
       B       @C$339
       MOV     @X, 8
       JNE     $ + 6
       B       @C$340
       MOV     @X, 8
       JNE     $ + 6
       B       @C$341
       MOV     @X, 8
       JNE     $ + 6
       B       @C$342
       MOV     @X, 8
       JNE     $ + 6
       B       @C$343
       MOV     @X, 8
       JNE     $ + 6
       B       @C$344
       MOV     @X, 8
       JNE     $ + 6
       B       @C$345
       MOV     @X, 8
       JNE     $ + 6
       B       @C$346
       MOV     @X, 8
       JNE     $ + 6
       B       @C$347
       MOV     @X, 8
       JNE     $ + 6
       B       @C$348
       MOV     @X, 8
       JNE     $ + 6
       B       @C$349
       MOV     @X, 8
       JNE     $ + 6
       B       @C$350
       MOV     @X, 8
       JNE     $ + 6
       B       @C$351
       MOV     @X, 8
       JNE     $ + 6
       B       @C$352
       MOV     @X, 8
       JNE     $ + 6
       B       @C$353
       MOV     @X, 8
       JNE     $ + 6
       B       @C$354
       MOV     @X, 8
       JNE     $ + 6
       B       @C$355
       MOV     @X, 8
       JNE     $ + 6
       B       @C$356
       MOV     @X, 8
       JNE     $ + 6
       B       @C$357
       MOV     @X, 8
       JNE     $ + 6
       B       @C$358
       MOV     @X, 8
       JNE     $ + 6
       B       @C$359
       MOV     @X, 8
       JNE     $ + 6
       B       @C$360
       MOV     @X, 8
       JNE     $ + 6
       B       @C$361
       MOV     @X, 8
       JNE     $ + 6
       B       @C$362
       MOV     @X, 8
       JNE     $ + 6
       B       @C$363
       MOV     @X, 8
       JNE     $ + 6
       B       @C$364
       MOV     @X, 8
       JNE     $ + 6
       B       @C$365
       MOV     @X, 8
       JNE     $ + 6
       B       @C$366
       MOV     @X, 8
       JNE     $ + 6
       B       @C$367
       MOV     @X, 8
       JNE     $ + 6
       B       @C$368
       MOV     @X, 8
       JNE     $ + 6
       B       @C$369
       MOV     @X, 8
       JNE     $ + 6
       B       @C$370
       MOV     @X, 8
       JNE     $ + 6
       B       @C$371
       MOV     @X, 8
       JNE     $ + 6
       B       @C$372
       MOV     @X, 8
       JNE     $ + 6
       B       @C$373
       MOV     @X, 8
       JNE     $ + 6
       B       @C$374
       MOV     @X, 8
       JNE     $ + 6
       B       @C$375
       MOV     @X, 8
       JNE     $ + 6
       B       @C$376
       MOV     @X, 8
       JNE     $ + 6
       B       @C$377
       MOV     @X, 8
       JNE     $ + 6
       B       @C$378
       MOV     @X, 8
       JNE     $ + 6
       B       @C$379
       MOV     @X, 8
       JNE     $ + 6
       B       @C$380
       MOV     @X, 8
       JNE     $ + 6
       B       @C$381
       MOV     @X, 8
       JNE     $ + 6
       B       @C$382
       MOV     @X, 8
       JNE     $ + 6
       B       @C$383
       MOV     @X, 8
       JNE     $ + 6
       B       @C$384
       MOV     @X, 8
       JNE     $ + 6
       B       @C$385
       MOV     @X, 8
       JNE     $ + 6
       B       @C$386
       MOV     @X, 8
       JNE     $ + 6
       B       @C$387
       MOV     @X, 8
       JNE     $ + 6
       B       @C$388
       MOV     @X, 8
       JNE     $ + 6
       B       @C$389
       MOV     @X, 8
       JNE     $ + 6
       B       @C$390
       MOV     @X, 8
       JNE     $ + 6
       B       @C$391
       MOV     @X, 8
       JNE     $ + 6
       B       @C$392
       MOV     @X, 8
       JNE     $ + 6
       B       @C$393
       MOV     @X, 8
       JNE     $ + 6
       B       @C$394
       MOV     @X, 8
       JNE     $ + 6
       B       @C$395
       MOV     @X, 8
       JNE     $ + 6
       B       @C$396
       MOV     @X, 8
       JNE     $ + 6
       B       @C$397
       MOV     @X, 8
       JNE     $ + 6
       B       @C$398
       MOV     @X, 8
       JNE     $ + 6
       B       @C$399
       MOV     @X, 8
       JNE     $ + 6
       B       @C$400
       MOV     @X, 8
       JNE     $ + 6
       B       @C$401
       MOV     @X, 8
       JNE     $ + 6
       B       @C$402
       MOV     @X, 8
       JNE     $ + 6
       B       @C$403
       MOV     @X, 8
       JNE     $ + 6
       B       @C$404
       LI      8, 2
       MOV     8, @X
C$404
C$403
C$402
C$401
C$400
C$399
C$398
C$397
C$396
C$395
C$394
C$393
C$392
C$391
C$390
C$389
C$388
C$387
C$386
C$385
C$384
C$383
C$382
C$381
C$380
C$379
C$378
C$377
C$376
C$375
C$374
C$373
C$372
C$371
C$370
C$369
C$368
C$367
C$366
C$365
C$364
C$363
C$362
C$361
C$360
C$359
C$358
C$357
C$356
C$355
C$354
C$353
C$352
C$351
C$350
C$349
C$348
C$347
C$346
C$345
C$344
C$343
C$342
C$341
C$340
C$339
C$338
C$337
C$336
C$335
C$334
C$333
C$332
C$331
C$330
C$329
C$328
C$327
C$326
C$325
C$324
C$323
C$322
C$321
C$320
C$319
C$318
C$317
C$316
C$315
C$314
C$313
C$312
C$311
C$310
C$309
C$308
C$307
C$306
C$305
C$304
C$303
C$302
C$301
C$300
C$299
C$298
C$297
C$296
C$295
C$294
C$293
C$292
C$291
C$290
C$289
C$288
C$287
C$286
C$285
C$284
C$283
C$282
C$281
C$280
C$279
C$278
C$277
C$276
C$275
C$274
C$273
C$272
C$271
C$270
C$269
C$268
C$267
C$266
C$265
C$264
C$263
C$262
C$261
C$260
C$259
C$258
C$257
C$256
C$255
C$254
C$253
C$252
C$251
C$250
C$249
C$248
C$247
C$246
C$245
C$244
C$243
C$242
C$241
C$240
C$239
C$238
C$237
C$236
C$235
C$234
C$233
C$232
C$231
C$230
C$229
C$228
C$227
C$226
C$225
C$224
C$223
C$222
C$221
C$220
C$219
C$218
C$217
C$216
C$215
C$214
C$213
C$212
C$211
C$210
C$209
C$208
C$207
C$206
C$205
C$204
C$203
C$202
C$201
C$200
       LI      8, 3
       MOV     8, @X
       LI      8, 4
       MOV     8, @X
       LI      8, C$1
       MOV     8, @X
       LI      8, 5
       MOV     8, @X
       MOV     @X, 8
       JNE     $ + 6
       B       @C$405
       MOV     @X, 8
       B       @C$406
C$405
       MOV     @X, 8
       JNE     $ + 6
       B       @C$407
       MOV     @X, 8
       B       @C$408
C$407
       MOV     @X, 8
       JNE     $ + 6
       B       @C$409
       MOV     @X, 8
       B       @C$410
C$409
       MOV     @X, 8
       JNE     $ + 6
       B       @C$411
       MOV     @X, 8
       B       @C$412
C$411
       MOV     @X, 8
       JNE     $ + 6
       B       @C$413
       MOV     @X, 8
       B       @C$414
C$413
       MOV     @X, 8
       JNE     $ + 6
       B       @C$415
       MOV     @X, 8
       B       @C$416
C$415
       MOV     @X, 8
       JNE     $ + 6
       B       @C$417
       MOV     @X, 8
       B       @C$418
C$417
       MOV     @X, 8
       JNE     $ + 6
       B       @C$419
       MOV     @X, 8
       B       @C$420
C$419
       MOV     @X, 8
       JNE     $ + 6
       B       @C$421
       MOV     @X, 8
       B       @C$422
C$421
       MOV     @X, 8
       JNE     $ + 6
       B       @C$423
       MOV     @X, 8
       B       @C$424
C$423
       MOV     @X, 8
       JNE     $ + 6
       B       @C$425
       MOV     @X, 8
       B       @C$426
C$425
       MOV     @X, 8
       JNE     $ + 6
       B       @C$427
       MOV     @X, 8
       B       @C$428
C$427
       MOV     @X, 8
       JNE     $ + 6
       B       @C$429
       MOV     @X, 8
       B       @C$430
C$429
       MOV     @X, 8
       JNE     $ + 6
       B       @C$431
       MOV     @X, 8
       B       @C$432
C$431
       MOV     @X, 8
       JNE     $ + 6
       B       @C$433
       MOV     @X, 8
       B       @C$434
C$433
       MOV     @X, 8
       JNE     $ + 6
       B       @C$435
       MOV     @X, 8
       B       @C$436
C$435
       MOV     @X, 8
       JNE     $ + 6
       B       @C$437
       MOV     @X, 8
       B       @C$438
C$437
       MOV     @X, 8
       JNE     $ + 6
       B       @C$439
       MOV     @X, 8
       B       @C$440
C$439
       MOV     @X, 8
       JNE     $ + 6
       B       @C$441
       MOV     @X, 8
       B       @C$442
C$441
       MOV     @X, 8
       JNE     $ + 6
       B       @C$443
       MOV     @X, 8
       B       @C$444
C$443
       MOV     @X, 8
       JNE     $ + 6
       B       @C$445
       MOV     @X, 8
       B       @C$446
C$445
       MOV     @X, 8
       JNE     $ + 6
       B       @C$447
       MOV     @X, 8
       B       @C$448
C$447
       MOV     @X, 8
       JNE     $ + 6
       B       @C$449
       MOV     @X, 8
       B       @C$450
C$449
       MOV     @X, 8
       JNE     $ + 6
       B       @C$451
       MOV     @X, 8
       B       @C$452
C$451
       MOV     @X, 8
       JNE     $ + 6
       B       @C$453
       MOV     @X, 8
       B       @C$454
C$453
       MOV     @X, 8
       JNE     $ + 6
       B       @C$455
       MOV     @X, 8
       B       @C$456
C$455
       MOV     @X, 8
       JNE     $ + 6
       B       @C$457
       MOV     @X, 8
       B       @C$458
C$457
       MOV     @X, 8
       JNE     $ + 6
       B       @C$459
       MOV     @X, 8
       B       @C$460
C$459
       MOV     @X, 8
       JNE     $ + 6
       B       @C$461
       MOV     @X, 8
       B       @C$462
C$461
       MOV     @X, 8
       JNE     $ + 6
       B       @C$463
       MOV     @X, 8
       B       @C$464
C$463
       MOV     @X, 8
       JNE     $ + 6
       B       @C$465
       MOV     @X, 8
       B       @C$466
C$465
       MOV     @X, 8
       JNE     $ + 6
       B       @C$467
       MOV     @X, 8
       B       @C$468
C$467
       MOV     @X, 8
       JNE     $ + 6
       B       @C$469
       MOV     @X, 8
       B       @C$470
C$469
       MOV     @X, 8
       JNE     $ + 6
       B       @C$471
       MOV     @X, 8
       B       @C$472
C$471
       MOV     @X, 8
       JNE     $ + 6
       B       @C$473
       MOV     @X, 8
       B       @C$474
C$473
       MOV     @X, 8
       JNE     $ + 6
       B       @C$475
       MOV     @X, 8
       B       @C$476
C$475
       MOV     @X, 8
       JNE     $ + 6
       B       @C$477
       MOV     @X, 8
       B       @C$478
C$477
       MOV     @X, 8
       JNE     $ + 6
       B       @C$479
       MOV     @X, 8
       B       @C$480
C$479
       MOV     @X, 8
       JNE     $ + 6
       B       @C$481
       MOV     @X, 8
       B       @C$482
C$481
       MOV     @X, 8
       JNE     $ + 6
       B       @C$483
       MOV     @X, 8
       B       @C$484
C$483
       MOV     @X, 8
       JNE     $ + 6
       B       @C$485
       MOV     @X, 8
       B       @C$486
C$485
       MOV     @X, 8
       JNE     $ + 6
       B       @C$487
       MOV     @X, 8
       B       @C$488
C$487
       MOV     @X, 8
       JNE     $ + 6
       B       @C$489
       MOV     @X, 8
       B       @C$490
C$489
       MOV     @X, 8
       JNE     $ + 6
       B       @C$491
       MOV     @X, 8
       B       @C$492
C$491
       MOV     @X, 8
       JNE     $ + 6
       B       @C$493
       MOV     @X, 8
       B       @C$494
C$493
       MOV     @X, 8
       JNE     $ + 6
       B       @C$495
       MOV     @X, 8
       B       @C$496
C$495
       MOV     @X, 8
       JNE     $ + 6
       B       @C$497
       MOV     @X, 8
       B       @C$498
C$497
       MOV     @X, 8
       JNE     $ + 6
       B       @C$499
       MOV     @X, 8
       B       @C$500
C$499
       MOV     @X, 8
       JNE     $ + 6
       B       @C$501
       MOV     @X, 8
       B       @C$502
C$501
       MOV     @X, 8
       JNE     $ + 6
       B       @C$503
       MOV     @X, 8
       B       @C$504
C$503
       MOV     @X, 8
       JNE     $ + 6
       B       @C$505
       MOV     @X, 8
       B       @C$506
C$505
       MOV     @X, 8
       JNE     $ + 6
       B       @C$507
       MOV     @X, 8
       B       @C$508
C$507
       MOV     @X, 8
       JNE     $ + 6
       B       @C$509
       MOV     @X, 8
       B       @C$510
C$509
       MOV     @X, 8
       JNE     $ + 6
       B       @C$511
       MOV     @X, 8
       B       @C$512
C$511
       MOV     @X, 8
       JNE     $ + 6
       B       @C$513
       MOV     @X, 8
       B       @C$514
C$513
       MOV     @X, 8
       JNE     $ + 6
       B       @C$515
       MOV     @X, 8
       B       @C$516
C$515
       MOV     @X, 8
       JNE     $ + 6
       B       @C$517
       MOV     @X, 8
       B       @C$518
C$517
       MOV     @X, 8
       JNE     $ + 6
       B       @C$519
       MOV     @X, 8
       B       @C$520
C$519
       MOV     @X, 8
       JNE     $ + 6
       B       @C$521
       MOV     @X, 8
       B       @C$522
C$521
       MOV     @X, 8
       JNE     $ + 6
       B       @C$523
       MOV     @X, 8
       B       @C$524
C$523
       MOV     @X, 8
       JNE     $ + 6
       B       @C$525
       MOV     @X, 8
       B       @C$526
C$525
       MOV     @X, 8
       JNE     $ + 6
       B       @C$527
       MOV     @X, 8
       B       @C$528
C$527
       MOV     @X, 8
       JNE     $ + 6
       B       @C$529
       MOV     @X, 8
       B       @C$530
C$529
       MOV     @X, 8
       JNE     $ + 6
       B       @C$531
       MOV     @X, 8
       B       @C$532
C$531
       MOV     @X, 8
       JNE     $ + 6
       B       @C$533
       MOV     @X, 8
       B       @C$534
C$533
       MOV     @X, 8
       JNE     $ + 6
       B       @C$535
       MOV     @X, 8
       B       @C$536
C$535
       MOV     @X, 8
       JNE     $ + 6
       B       @C$537
       MOV     @X, 8
       B       @C$538
C$537
       MOV     @X, 8
       JNE     $ + 6
       B       @C$539
       MOV     @X, 8
       B       @C$540
C$539
       MOV     @X, 8
       JNE     $ + 6
       B       @C$541
       MOV     @X, 8
       B       @C$542
C$541
       MOV     @X, 8
       JNE     $ + 6
       B       @C$543
       MOV     @X, 8
       B       @C$544
C$543
       MOV     @X, 8
       JNE     $ + 6
       B       @C$545
       MOV     @X, 8
       B       @C$546
C$545
       MOV     @X, 8
       JNE     $ + 6
       B       @C$547
       MOV     @X, 8
       B       @C$548
C$547
       MOV     @X, 8
       JNE     $ + 6
       B       @C$549
       MOV     @X, 8
       B       @C$550
C$549
       MOV     @X, 8
       JNE     $ + 6
       B       @C$551
       MOV     @X, 8
       B       @C$552
C$551
       MOV     @X, 8
       JNE     $ + 6
       B       @C$553
       MOV     @X, 8
       B       @C$554
C$553
       MOV     @X, 8
       JNE     $ + 6
       B       @C$555
       MOV     @X, 8
       B       @C$556
C$555
       MOV     @X, 8
       JNE     $ + 6
       B       @C$557
       MOV     @X, 8
       B       @C$558
C$557
       MOV     @X, 8
       JNE     $ + 6
       B       @C$559
       MOV     @X, 8
       B       @C$560
C$559
       MOV     @X, 8
       JNE     $ + 6
       B       @C$561
       MOV     @X, 8
       B       @C$562
C$561
       MOV     @X, 8
       JNE     $ + 6
       B       @C$563
       MOV     @X, 8
       B       @C$564
C$563
       MOV     @X, 8
       JNE     $ + 6
       B       @C$565
       MOV     @X, 8
       B       @C$566
C$565
       MOV     @X, 8
       JNE     $ + 6
       B       @C$567
       MOV     @X, 8
       B       @C$568
C$567
       MOV     @X, 8
       JNE     $ + 6
       B       @C$569
       MOV     @X, 8
       B       @C$570
C$569
       MOV     @X, 8
       JNE     $ + 6
       B       @C$571
       MOV     @X, 8
       B       @C$572
C$571
       MOV     @X, 8
       JNE     $ + 6
       B       @C$573
       MOV     @X, 8
       B       @C$574
C$573
       MOV     @X, 8
       JNE     $ + 6
       B       @C$575
       MOV     @X, 8
       B       @C$576
C$575
       MOV     @X, 8
       JNE     $ + 6
       B       @C$577
       MOV     @X, 8
       B       @C$578
C$577
       MOV     @X, 8
       JNE     $ + 6
       B       @C$579
       MOV     @X, 8
       B       @C$580
C$579
       MOV     @X, 8
       JNE     $ + 6
       B       @C$581
       MOV     @X, 8
       B       @C$582
C$581
       MOV     @X, 8
       JNE     $ + 6
       B       @C$583
       MOV     @X, 8
       B       @C$584
C$583
       MOV     @X, 8
       JNE     $ + 6
       B       @C$585
       MOV     @X, 8
       B       @C$586
C$585
       MOV     @X, 8
       JNE     $ + 6
       B       @C$587
       MOV     @X, 8
       B       @C$588
C$587
       MOV     @X, 8
       JNE     $ + 6
       B       @C$589
       MOV     @X, 8
       B       @C$590
C$589
       MOV     @X, 8
       JNE     $ + 6
       B       @C$591
       MOV     @X, 8
       B       @C$592
C$591
       MOV     @X, 8
       JNE     $ + 6
       B       @C$593
       MOV     @X, 8
       B       @C$594
C$593
       MOV     @X, 8
       JNE     $ + 6
       B       @C$595
       MOV     @X, 8
       B       @C$596
C$595
       MOV     @X, 8
       JNE     $ + 6
       B       @C$597
       MOV     @X, 8
       B       @C$598
C$597
       MOV     @X, 8
       JNE     $ + 6
       B       @C$599
       MOV     @X, 8
       B       @C$600
C$599
       MOV     @X, 8
       JNE     $ + 6
       B       @C$601
       MOV     @X, 8
       B       @C$602
C$601
       MOV     @X, 8
       JNE     $ + 6
       B       @C$603
       MOV     @X, 8
       B       @C$604
C$603
       MOV     @X, 8
       JNE     $ + 6
       B       @C$605
       MOV     @X, 8
       B       @C$606
C$605
       MOV     @X, 8
       JNE     $ + 6
       B       @C$607
       MOV     @X, 8
       B       @C$608
C$607
       MOV     @X, 8
       JNE     $ + 6
       B       @C$609
       MOV     @X, 8
       B       @C$610
C$609
       MOV     @X, 8
       JNE     $ + 6
       B       @C$611
       MOV     @X, 8
       B       @C$612
C$611
       MOV     @X, 8
       JNE     $ + 6
       B       @C$613
       MOV     @X, 8
       B       @C$614
C$613
       MOV     @X, 8
       JNE     $ + 6
       B       @C$615
       MOV     @X, 8
       B       @C$616
C$615
       MOV     @X, 8
       JNE     $ + 6
       B       @C$617
       MOV     @X, 8
       B       @C$618
C$617
       MOV     @X, 8
       JNE     $ + 6
       B       @C$619
       MOV     @X, 8
       B       @C$620
C$619
       MOV     @X, 8
       JNE     $ + 6
       B       @C$621
       MOV     @X, 8
       B       @C$622
C$621
       MOV     @X, 8
       JNE     $ + 6
       B       @C$623
       MOV     @X, 8
       B       @C$624
C$623
       MOV     @X, 8
       JNE     $ + 6
       B       @C$625
       MOV     @X, 8
       B       @C$626
C$625
       MOV     @X, 8
       JNE     $ + 6
       B       @C$627
       MOV     @X, 8
       B       @C$628
C$627
       MOV     @X, 8
       JNE     $ + 6
       B       @C$629
       MOV     @X, 8
       B       @C$630
C$629
       MOV     @X, 8
       JNE     $ + 6
       B       @C$631
       MOV     @X, 8
       B       @C$632
C$631
       MOV     @X, 8
       JNE     $ + 6
       B       @C$633
       MOV     @X, 8
       B       @C$634
C$633
       MOV     @X, 8
       JNE     $ + 6
       B       @C$635
       MOV     @X, 8
       B       @C$636
C$635
       MOV     @X, 8
       JNE     $ + 6
       B       @C$637
       MOV     @X, 8
       B       @C$638
C$637
       MOV     @X, 8
       JNE     $ + 6
       B       @C$639
       MOV     @X, 8
       B       @C$640
C$639
       MOV     @X, 8
       JNE     $ + 6
       B       @C$641
       MOV     @X, 8
       B       @C$642
C$641
       MOV     @X, 8
       JNE     $ + 6
       B       @C$643
       MOV     @X, 8
       B       @C$644
C$643
       MOV     @X, 8
       JNE     $ + 6
       B       @C$645
       MOV     @X, 8
       B       @C$646
C$645
       MOV     @X, 8
       JNE     $ + 6
       B       @C$647
       MOV     @X, 8
       B       @C$648
C$647
       MOV     @X, 8
       JNE     $ + 6
       B       @C$649
       MOV     @X, 8
       B       @C$650
C$649
       MOV     @X, 8
       JNE     $ + 6
       B       @C$651
       MOV     @X, 8
       B       @C$652
C$651
       MOV     @X, 8
       JNE     $ + 6
       B       @C$653
       MOV     @X, 8
       B       @C$654
C$653
       MOV     @X, 8
       JNE     $ + 6
       B       @C$655
       MOV     @X, 8
       B       @C$656
C$655
       MOV     @X, 8
       JNE     $ + 6
       B       @C$657
       MOV     @X, 8
       B       @C$658
C$657
       MOV     @X, 8
       JNE     $ + 6
       B       @C$659
       MOV     @X, 8
       B       @C$660
C$659
       MOV     @X, 8
       JNE     $ + 6
       B       @C$661
       MOV     @X, 8
       B       @C$662
C$661
       MOV     @X, 8
       JNE     $ + 6
       B       @C$663
       MOV     @X, 8
       B       @C$664
C$663
       MOV     @X, 8
       JNE     $ + 6
       B       @C$665
       MOV     @X, 8
       B       @C$666
C$665
       MOV     @X, 8
       JNE     $ + 6
       B       @C$667
       MOV     @X, 8
       B       @C$668
C$667
       MOV     @X, 8
       JNE     $ + 6
       B       @C$669
       MOV     @X, 8
       B       @C$670
C$669
       MOV     @X, 8
       JNE     $ + 6
       B       @C$671
       MOV     @X, 8
       B       @C$672
C$671
       MOV     @X, 8
       JNE     $ + 6
       B       @C$673
       MOV     @X, 8
       B       @C$674
C$673
       MOV     @X, 8
       JNE     $ + 6
       B       @C$675
       MOV     @X, 8
       B       @C$676
C$675
       MOV     @X, 8
       JNE     $ + 6
       B       @C$677
       MOV     @X, 8
       B       @C$678
C$677
       MOV     @X, 8
       JNE     $ + 6
       B       @C$679
       MOV     @X, 8
       B       @C$680
C$679
       MOV     @X, 8
       JNE     $ + 6
       B       @C$681
       MOV     @X, 8
       B       @C$682
C$681
       MOV     @X, 8
       JNE     $ + 6
       B       @C$683
       MOV     @X, 8
       B       @C$684
C$683
       MOV     @X, 8
       JNE     $ + 6
       B       @C$685
       MOV     @X, 8
       B       @C$686
C$685
       MOV     @X, 8
       JNE     $ + 6
       B       @C$687
       MOV     @X, 8
       B       @C$688
C$687
       MOV     @X, 8
       JNE     $ + 6
       B       @C$689
       MOV     @X, 8
       B       @C$690
C$689
       MOV     @X, 8
       JNE     $ + 6
       B       @C$691
       MOV     @X, 8
       B       @C$692
C$691
       MOV     @X, 8
       JNE     $ + 6
       B       @C$693
       MOV     @X, 8
       B       @C$694
C$693
       MOV     @X, 8
       JNE     $ + 6
       B       @C$695
       MOV     @X, 8
       B       @C$696
C$695
       MOV     @X, 8
       JNE     $ + 6
       B       @C$697
       MOV     @X, 8
       B       @C$698
C$697
       MOV     @X, 8
       JNE     $ + 6
       B       @C$699
       MOV     @X, 8
       B       @C$700
C$699
       MOV     @X, 8
       JNE     $ + 6
       B       @C$701
       MOV     @X, 8
       B       @C$702
C$701
       MOV     @X, 8
       JNE     $ + 6
       B       @C$703
       MOV     @X, 8
       B       @C$704
C$703
       MOV     @X, 8
       JNE     $ + 6
       B       @C$705
       MOV     @X, 8
       B       @C$706
C$705
       MOV     @X, 8
       JNE     $ + 6
       B       @C$707
       MOV     @X, 8
       B       @C$708
C$707
       MOV     @X, 8
       JNE     $ + 6
       B       @C$709
       MOV     @X, 8
       B       @C$710
C$709
       MOV     @X, 8
       JNE     $ + 6
       B       @C$711
       MOV     @X, 8
       B       @C$712
C$711
       MOV     @X, 8
       JNE     $ + 6
       B       @C$713
       MOV     @X, 8
       B       @C$714
C$713
       MOV     @X, 8
       JNE     $ + 6
       B       @C$715
       MOV     @X, 8
       B       @C$716
C$715
       MOV     @X, 8
       JNE     $ + 6
       B       @C$717
       MOV     @X, 8
       B       @C$718
C$717
       MOV     @X, 8
       JNE     $ + 6
       B       @C$719
       MOV     @X, 8
       B       @C$720
C$719
       MOV     @X, 8
       JNE     $ + 6
       B       @C$721
       MOV     @X, 8
       B       @C$722
C$721
       MOV     @X, 8
       JNE     $ + 6
       B       @C$723
       MOV     @X, 8
       B       @C$724
C$723
       MOV     @X, 8
       JNE     $ + 6
       B       @C$725
       MOV     @X, 8
       B       @C$726
C$725
       MOV     @X, 8
       JNE     $ + 6
       B       @C$727
       MOV     @X, 8
       B       @C$728
C$727
       MOV     @X, 8
       JNE     $ + 6
       B       @C$729
       MOV     @X, 8
       B       @C$730
C$729
       MOV     @X, 8
       JNE     $ + 6
       B       @C$731
       MOV     @X, 8
       B       @C$732
C$731
       MOV     @X, 8
       JNE     $ + 6
       B       @C$733
       MOV     @X, 8
       B       @C$734
C$733
       MOV     @X, 8
       JNE     $ + 6
       B       @C$735
       MOV     @X, 8
       B       @C$736
C$735
       MOV     @X, 8
       JNE     $ + 6
       B       @C$737
       MOV     @X, 8
       B       @C$738
C$737
       MOV     @X, 8
       JNE     $ + 6
       B       @C$739
       MOV     @X, 8
       B       @C$740
C$739
       MOV     @X, 8
       JNE     $ + 6
       B       @C$741
       MOV     @X, 8
       B       @C$742
C$741
       MOV     @X, 8
       JNE     $ + 6
       B       @C$743
       MOV     @X, 8
       B       @C$744
C$743
       MOV     @X, 8
       JNE     $ + 6
       B       @C$745
       MOV     @X, 8
       B       @C$746
C$745
       MOV     @X, 8
       JNE     $ + 6
       B       @C$747
       MOV     @X, 8
       B       @C$748
C$747
       MOV     @X, 8
       JNE     $ + 6
       B       @C$749
       MOV     @X, 8
       B       @C$750
C$749
       MOV     @X, 8
       JNE     $ + 6
       B       @C$751
       MOV     @X, 8
       B       @C$752
C$751
       MOV     @X, 8
       JNE     $ + 6
       B       @C$753
       MOV     @X, 8
       B       @C$754
C$753
       MOV     @X, 8
       JNE     $ + 6
       B       @C$755
       MOV     @X, 8
       B       @C$756
C$755
       MOV     @X, 8
       JNE     $ + 6
       B       @C$757
       MOV     @X, 8
       B       @C$758
C$757
       MOV     @X, 8
       JNE     $ + 6
       B       @C$759
       MOV     @X, 8
       B       @C$760
C$759
       MOV     @X, 8
       JNE     $ + 6
       B       @C$761
       MOV     @X, 8
       B       @C$762
C$761
       MOV     @X, 8
       JNE     $ + 6
       B       @C$763
       MOV     @X, 8
       B       @C$764
C$763
       MOV     @X, 8
       JNE     $ + 6
       B       @C$765
       MOV     @X, 8
       B       @C$766
C$765
       MOV     @X, 8
       JNE     $ + 6
       B       @C$767
       MOV     @X, 8
       B       @C$768
C$767
       MOV     @X, 8
       JNE     $ + 6
       B       @C$769
       MOV     @X, 8
       B       @C$770
C$769
       MOV     @X, 8
       JNE     $ + 6
       B       @C$771
       MOV     @X, 8
       B       @C$772
C$771
       MOV     @X, 8
       JNE     $ + 6
       B       @C$773
       MOV     @X, 8
       B       @C$774
C$773
       MOV     @X, 8
       JNE     $ + 6
       B       @C$775
       MOV     @X, 8
       B       @C$776
C$775
       MOV     @X, 8
       JNE     $ + 6
       B       @C$777
       MOV     @X, 8
       B       @C$778
C$777
       MOV     @X, 8
       JNE     $ + 6
       B       @C$779
       MOV     @X, 8
       B       @C$780
C$779
       MOV     @X, 8
       JNE     $ + 6
       B       @C$781
       MOV     @X, 8
       B       @C$782
C$781
       MOV     @X, 8
       JNE     $ + 6
       B       @C$783
       MOV     @X, 8
       B       @C$784
C$783
       MOV     @X, 8
       JNE     $ + 6
       B       @C$785
       MOV     @X, 8
       B       @C$786
C$785
       MOV     @X, 8
       JNE     $ + 6
       B       @C$787
       MOV     @X, 8
       B       @C$788
C$787
       MOV     @X, 8
       JNE     $ + 6
       B       @C$789
       MOV     @X, 8
       B       @C$790
C$789
       MOV     @X, 8
       JNE     $ + 6
       B       @C$791
       MOV     @X, 8
       B       @C$792
C$791
       MOV     @X, 8
       JNE     $ + 6
       B       @C$793
       MOV     @X, 8
       B       @C$794
C$793
       MOV     @X, 8
       JNE     $ + 6
       B       @C$795
       MOV     @X, 8
       B       @C$796
C$795
       MOV     @X, 8
       JNE     $ + 6
       B       @C$797
       MOV     @X, 8
       B       @C$798
C$797
       MOV     @X, 8
       JNE     $ + 6
       B       @C$799
       MOV     @X, 8
       B       @C$800
C$799
       MOV     @X, 8
       JNE     $ + 6
       B       @C$801
       MOV     @X, 8
       B       @C$802
C$801
       MOV     @X, 8
       JNE     $ + 6
       B       @C$803
       MOV     @X, 8
       B       @C$804
C$803
       MOV     @X, 8
       JNE     $ + 6
       B       @C$805
       MOV     @X, 8
       B       @C$806
C$805
       MOV     @X, 8
       JNE     $ + 6
       B       @C$807
       MOV     @X, 8
       B       @C$808
C$807
       MOV     @X, 8
       JNE     $ + 6
       B       @C$809
       MOV     @X, 8
       B       @C$810
C$809
       MOV     @X, 8
       JNE     $ + 6
       B       @C$811
       MOV     @X, 8
       B       @C$812
C$811
       MOV     @X, 8
       JNE     $ + 6
       B       @C$813
       MOV     @X, 8
       B       @C$814
C$813
       MOV     @X, 8
       DEC     @X
C$814
C$812
C$810
C$808
C$806
C$804
C$802
C$800
C$798
C$796
C$794
C$792
C$790
C$788
C$786
C$784
C$782
C$780
C$778
C$776
C$774
C$772
C$770
C$768
C$766
C$764
C$762
C$760
C$758
C$756
C$754
C$752
C$750
C$748
C$746
C$744
C$742
C$740
C$738
C$736
C$734
C$732
C$730
C$728
C$726
C$724
C$722
C$720
C$718
C$716
C$714
C$712
C$710
C$708
C$706
C$704
C$702
C$700
C$698
C$696
C$694
C$692
C$690
C$688
C$686
C$684
C$682
C$680
C$678
C$676
C$674
C$672
C$670
C$668
C$666
C$664
C$662
C$660
C$658
C$656
C$654
C$652
C$650
C$648
C$646
C$644
C$642
C$640
C$638
C$636
C$634
C$632
C$630
C$628
C$626
C$624
C$622
C$620
C$618
C$616
C$614
C$612
C$610
C$608
C$606
C$604
C$602
C$600
C$598
C$596
C$594
C$592
C$590
C$588
C$586
C$584
C$582
C$580
C$578
C$576
C$574
C$572
C$570
C$568
C$566
C$564
C$562
C$560
C$558
C$556
C$554
C$552
C$550
C$548
C$546
C$544
C$542
C$540
C$538
C$536
C$534
C$532
C$530
C$528
C$526
C$524
C$522
C$520
C$518
C$516
C$514
C$512
C$510
C$508
C$506
C$504
C$502
C$500
C$498
C$496
C$494
C$492
C$490
C$488
C$486
C$484
C$482
C$480
C$478
C$476
C$474
C$472
C$470
C$468
C$466
C$464
C$462
C$460
C$458
C$456
C$454
C$452
C$450
C$448
C$446
C$444
C$442
C$440
C$438
C$436
C$434
C$432
C$430
C$428
C$426
C$424
C$422
C$420
C$418
C$416
C$414
C$412
C$410
C$408
C$406
       LI      8, 6
       MOV     8, @X
       MOV     @X, 8
       JNE     $ + 6
       B       @C$815
       MOV     @X, 8
       JNE     $ + 6
       B       @C$816
       MOV     @X, 8
       JNE     $ + 6
       B       @C$817
       MOV     @X, 8
       JNE     $ + 6
       B       @C$818
       MOV     @X, 8
       JNE     $ + 6
       B       @C$819
       MOV     @X, 8
       JNE     $ + 6
       B       @C$820
       MOV     @X, 8
       JNE     $ + 6
       B       @C$821
       MOV     @X, 8
       JNE     $ + 6
       B       @C$822
       MOV     @X, 8
       JNE     $ + 6
       B       @C$823
       MOV     @X, 8
       JNE     $ + 6
       B       @C$824
       MOV     @X, 8
       JNE     $ + 6
       B       @C$825
       MOV     @X, 8
       JNE     $ + 6
       B       @C$826
       MOV     @X, 8
       JNE     $ + 6
       B       @C$827
       MOV     @X, 8
       JNE     $ + 6
       B       @C$828
       MOV     @X, 8
       JNE     $ + 6
       B       @C$829
       MOV     @X, 8
       JNE     $ + 6
       B       @C$830
       MOV     @X, 8
       JNE     $ + 6
       B       @C$831
       MOV     @X, 8
       JNE     $ + 6
       B       @C$832
       MOV     @X, 8
       JNE     $ + 6
       B       @C$833
       MOV     @X, 8
       JNE     $ + 6
       B       @C$834
       MOV     @X, 8
       JNE     $ + 6
       B       @C$835
       MOV     @X, 8
       JNE     $ + 6
       B       @C$836
       MOV     @X, 8
       JNE     $ + 6
       B       @C$837
       MOV     @X, 8
       JNE     $ + 6
       B       @C$838
       MOV     @X, 8
       JNE     $ + 6
       B       @C$839
       MOV     @X, 8
       JNE     $ + 6
       B       @C$840
       MOV     @X, 8
       JNE     $ + 6
       B       @C$841
       MOV     @X, 8
       JNE     $ + 6
       B       @C$842
       MOV     @X, 8
       JNE     $ + 6
       B       @C$843
       MOV     @X, 8
       JNE     $ + 6
       B       @C$844
       MOV     @X, 8
       JNE     $ + 6
       B       @C$845
       MOV     @X, 8
       JNE     $ + 6
       B       @C$846
       MOV     @X, 8
       JNE     $ + 6
       B       @C$847
       MOV     @X, 8
       JNE     $ + 6
       B       @C$848
       MOV     @X, 8
       JNE     $ + 6
       B       @C$849
       MOV     @X, 8
       JNE     $ + 6
       B       @C$850
       MOV     @X, 8
       JNE     $ + 6
       B       @C$851
       MOV     @X, 8
       JNE     $ + 6
       B       @C$852
       MOV     @X, 8
       JNE     $ + 6
       B       @C$853
       MOV     @X, 8
       JNE     $ + 6
       B       @C$854
       MOV     @X, 8
       JNE     $ + 6
       B       @C$855
       MOV     @X, 8
       JNE     $ + 6
       B       @C$856
       MOV     @X, 8
       JNE     $ + 6
       B       @C$857
       MOV     @X, 8
       JNE     $ + 6
       B       @C$858
       MOV     @X, 8
       JNE     $ + 6
       B       @C$859
       MOV     @X, 8
       JNE     $ + 6
       B       @C$860
       MOV     @X, 8
       JNE     $ + 6
       B       @C$861
       MOV     @X, 8
       JNE     $ + 6
       B       @C$862
       MOV     @X, 8
       JNE     $ + 6
       B       @C$863
       MOV     @X, 8
       JNE     $ + 6
       B       @C$864
       MOV     @X, 8
       JNE     $ + 6
       B       @C$865
       MOV     @X, 8
       JNE     $ + 6
       B       @C$866
       MOV     @X, 8
       JNE     $ + 6
       B       @C$867
       MOV     @X, 8
       JNE     $ + 6
       B       @C$868
       MOV     @X, 8
       JNE     $ + 6
       B       @C$869
       MOV     @X, 8
       JNE     $ + 6
       B       @C$870
       MOV     @X, 8
       JNE     $ + 6
       B       @C$871
       MOV     @X, 8
       JNE     $ + 6
       B       @C$872
       MOV     @X, 8
       JNE     $ + 6
       B       @C$873
       MOV     @X, 8
       JNE     $ + 6
       B       @C$874
       MOV     @X, 8
       JNE     $ + 6
       B       @C$875
       MOV     @X, 8
       JNE     $ + 6
       B       @C$876
       MOV     @X, 8
       JNE     $ + 6
       B       @C$877
       MOV     @X, 8
       JNE     $ + 6
       B       @C$878
       MOV     @X, 8
       JNE     $ + 6
       B       @C$879
       MOV     @X, 8
       JNE     $ + 6
       B       @C$880
       MOV     @X, 8
       JNE     $ + 6
       B       @C$881
       MOV     @X, 8
       JNE     $ + 6
       B       @C$882
       MOV     @X, 8
       JNE     $ + 6
       B       @C$883
       MOV     @X, 8
       JNE     $ + 6
       B       @C$884
       MOV     @X, 8
       JNE     $ + 6
       B       @C$885
       MOV     @X, 8
       JNE     $ + 6
       B       @C$886
       MOV     @X, 8
       JNE     $ + 6
       B       @C$887
       MOV     @X, 8
       JNE     $ + 6
       B       @C$888
       MOV     @X, 8
       JNE     $ + 6
       B       @C$889
       MOV     @X, 8
       JNE     $ + 6
       B       @C$890
       MOV     @X, 8
       JNE     $ + 6
       B       @C$891
       MOV     @X, 8
       JNE     $ + 6
       B       @C$892
       MOV     @X, 8
       JNE     $ + 6
       B       @C$893
       MOV     @X, 8
       JNE     $ + 6
       B       @C$894
       MOV     @X, 8
       JNE     $ + 6
       B       @C$895
       MOV     @X, 8
       JNE     $ + 6
       B       @C$896
       MOV     @X, 8
       JNE     $ + 6
       B       @C$897
       MOV     @X, 8
       JNE     $ + 6
       B       @C$898
       MOV     @X, 8
       JNE     $ + 6
       B       @C$899
       MOV     @X, 8
       JNE     $ + 6
       B       @C$900
       MOV     @X, 8
       JNE     $ + 6
       B       @C$901
       MOV     @X, 8
       JNE     $ + 6
       B       @C$902
       MOV     @X, 8
       JNE     $ + 6
       B       @C$903
       MOV     @X, 8
       JNE     $ + 6
       B       @C$904
       MOV     @X, 8
       JNE     $ + 6
       B       @C$905
       MOV     @X, 8
       JNE     $ + 6
       B       @C$906
       MOV     @X, 8
       JNE     $ + 6
       B       @C$907
       MOV     @X, 8
       JNE     $ + 6
       B       @C$908
       MOV     @X, 8
       JNE     $ + 6
       B       @C$909
       MOV     @X, 8
       JNE     $ + 6
       B       @C$910
       MOV     @X, 8
       JNE     $ + 6
       B       @C$911
       MOV     @X, 8
       JNE     $ + 6
       B       @C$912
       MOV     @X, 8
       JNE     $ + 6
       B       @C$913
       MOV     @X, 8
       JNE     $ + 6
       B       @C$914
       MOV     @X, 8
       JNE     $ + 6
       B       @C$915
       MOV     @X, 8
       JNE     $ + 6
       B       @C$916
       MOV     @X, 8
       JNE     $ + 6
       B       @C$917
       MOV     @X, 8
       JNE     $ + 6
       B       @C$918
       MOV     @X, 8
       JNE     $ + 6
       B       @C$919
       MOV     @X, 8
       JNE     $ + 6
       B       @C$920
       MOV     @X, 8
       JNE     $ + 6
       B       @C$921
       MOV     @X, 8
       JNE     $ + 6
       B       @C$922
       MOV     @X, 8
       JNE     $ + 6
       B       @C$923
       MOV     @X, 8
       JNE     $ + 6
       B       @C$924
       MOV     @X, 8
       JNE     $ + 6
       B       @C$925
       MOV     @X, 8
       JNE     $ + 6
       B       @C$926
       MOV     @X, 8
       JNE     $ + 6
       B       @C$927
       MOV     @X, 8
       JNE     $ + 6
       B       @C$928
       MOV     @X, 8
       JNE     $ + 6
       B       @C$929
       MOV     @X, 8
       JNE     $ + 6
       B       @C$930
       MOV     @X, 8
       JNE     $ + 6
       B       @C$931
       MOV     @X, 8
       JNE     $ + 6
       B       @C$932
       MOV     @X, 8
       JNE     $ + 6
       B       @C$933
       MOV     @X, 8
       JNE     $ + 6
       B       @C$934
       MOV     @X, 8
       JNE     $ + 6
       B       @C$935
       MOV     @X, 8
       JNE     $ + 6
       B       @C$936
       MOV     @X, 8
       JNE     $ + 6
       B       @C$937
       MOV     @X, 8
       JNE     $ + 6
       B       @C$938
       MOV     @X, 8
       JNE     $ + 6
       B       @C$939
       MOV     @X, 8
       JNE     $ + 6
       B       @C$940
       MOV     @X, 8
       JNE     $ + 6
       B       @C$941
       MOV     @X, 8
       JNE     $ + 6
       B       @C$942
       MOV     @X, 8
       JNE     $ + 6
       B       @C$943
       MOV     @X, 8
       JNE     $ + 6
       B       @C$944
       MOV     @X, 8
       JNE     $ + 6
       B       @C$945
       MOV     @X, 8
       JNE     $ + 6
       B       @C$946
       MOV     @X, 8
       JNE     $ + 6
       B       @C$947
       MOV     @X, 8
       JNE     $ + 6
       B       @C$948
       MOV     @X, 8
       JNE     $ + 6
       B       @C$949
       MOV     @X, 8
       JNE     $ + 6
       B       @C$950
       MOV     @X, 8
       JNE     $ + 6
       B       @C$951
       MOV     @X, 8
       JNE     $ + 6
       B       @C$952
       MOV     @X, 8
       JNE     $ + 6
       B       @C$953
       MOV     @X, 8
       JNE     $ + 6
       B       @C$954
       MOV     @X, 8
       JNE     $ + 6
       B       @C$955
       MOV     @X, 8
       JNE     $ + 6
       B       @C$956
       MOV     @X, 8
       JNE     $ + 6
       B       @C$957
       MOV     @X, 8
       JNE     $ + 6
       B       @C$958
       MOV     @X, 8
       JNE     $ + 6
       B       @C$959
       MOV     @X, 8
       JNE     $ + 6
       B       @C$960
       MOV     @X, 8
       JNE     $ + 6
       B       @C$961
       MOV     @X, 8
       JNE     $ + 6
       B       @C$962
       MOV     @X, 8
       JNE     $ + 6
       B       @C$963
       MOV     @X, 8
       JNE     $ + 6
       B       @C$964
       MOV     @X, 8
       JNE     $ + 6
       B       @C$965
       MOV     @X, 8
       JNE     $ + 6
       B       @C$966
       MOV     @X, 8
       JNE     $ + 6
       B       @C$967
       MOV     @X, 8
       JNE     $ + 6
       B       @C$968
       MOV     @X, 8
       JNE     $ + 6
       B       @C$969
       MOV     @X, 8
       JNE     $ + 6
       B       @C$970
       MOV     @X, 8
       JNE     $ + 6
       B       @C$971
       MOV     @X, 8
       JNE     $ + 6
       B       @C$972
       MOV     @X, 8
       JNE     $ + 6
       B       @C$973
       MOV     @X, 8
       JNE     $ + 6
       B       @C$974
       MOV     @X, 8
       JNE     $ + 6
       B       @C$975
       MOV     @X, 8
       JNE     $ + 6
       B       @C$976
       MOV     @X, 8
       JNE     $ + 6
       B       @C$977
       MOV     @X, 8
       JNE     $ + 6
       B       @C$978
       MOV     @X, 8
       JNE     $ + 6
       B       @C$979
       MOV     @X, 8
       JNE     $ + 6
       B       @C$980
       MOV     @X, 8
       JNE     $ + 6
       B       @C$981
       MOV     @X, 8
       JNE     $ + 6
       B       @C$982
       MOV     @X, 8
       JNE     $ + 6
       B       @C$983
       MOV     @X, 8
       JNE     $ + 6
       B       @C$984
       MOV     @X, 8
       JNE     $ + 6
       B       @C$985
       MOV     @X, 8
       JNE     $ + 6
       B       @C$986
       MOV     @X, 8
       JNE     $ + 6
       B       @C$987
       MOV     @X, 8
       JNE     $ + 6
       B       @C$988
       MOV     @X, 8
       JNE     $ + 6
       B       @C$989
       MOV     @X, 8
       JNE     $ + 6
       B       @C$990
       MOV     @X, 8
       JNE     $ + 6
       B       @C$991
       MOV     @X, 8
       JNE     $ + 6
       B       @C$992
       MOV     @X, 8
       JNE     $ + 6
       B       @C$993
       MOV     @X, 8
       JNE     $ + 6
       B       @C$994
       MOV     @X, 8
       JNE     $ + 6
       B       @C$995
       MOV     @X, 8
       JNE     $ + 6
       B       @C$996
       MOV     @X, 8
       JNE     $ + 6
       B       @C$997
       MOV     @X, 8
       JNE     $ + 6
       B       @C$998
       MOV     @X, 8
       JNE     $ + 6
       B       @C$999
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1000
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1001
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1002
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1003
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1004
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1005
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1006
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1007
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1008
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1009
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1010
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1011
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1012
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1013
C$1016
       MOV     @X, 8
       DEC     @X
C$1014
       MOV     @X, 8
       JNE     $ + 6
       B       @C$1015
       B       @C$1016
C$1015
C$1013
C$1012
C$1011
C$1010
C$1009
C$1008
C$1007
C$1006
C$1005
C$1004
C$1003
C$1002
C$1001
C$1000
C$999
C$998
C$997
C$996
C$995
C$994
C$993
C$992
C$991
C$990
C$989
C$988
C$987
C$986
C$985
C$984
C$983
C$982
C$981
C$980
C$979
C$978
C$977
C$976
C$975
C$974
C$973
C$972
C$971
C$970
C$969
C$968
C$967
C$966
C$965
C$964
C$963
C$962
C$961
C$960
C$959
C$958
C$957
C$956
C$955
C$954
C$953
C$952
C$951
C$950
C$949
C$948
C$947
C$946
C$945
C$944
C$943
C$942
C$941
C$940
C$939
C$938
C$937
C$936
C$935
C$934
C$933
C$932
C$931
C$930
C$929
C$928
C$927
C$926
C$925
C$924
C$923
C$922
C$921
C$920
C$919
C$918
C$917
C$916
C$915
C$914
C$913
C$912
C$911
C$910
C$909
C$908
C$907
C$906
C$905
C$904
C$903
C$902
C$901
C$900
C$899
C$898
C$897
C$896
C$895
C$894
C$893
C$892
C$891
C$890
C$889
C$888
C$887
C$886
C$885
C$884
C$883
C$882
C$881
C$880
C$879
C$878
C$877
C$876
C$875
C$874
C$873
C$872
C$871
C$870
C$869
C$868
C$867
C$866
C$865
C$864
C$863
C$862
C$861
C$860
C$859
C$858
C$857
C$856
C$855
C$854
C$853
C$852
C$851
C$850
C$849
C$848
C$847
C$846
C$845
C$844
C$843
C$842
C$841
C$840
C$839
C$838
C$837
C$836
C$835
C$834
C$833
C$832
C$831
C$830
C$829
C$828
C$827
C$826
C$825
C$824
C$823
C$822
C$821
C$820
C$819
C$818
C$817
C$816
C$815
       LI      8, 7
       MOV     8, @X
       B       *13
C$1    BYTE    125,0
       EVEN
G
       MOV     @X, 8
       B       *13
       END
